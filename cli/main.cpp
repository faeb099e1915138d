// Report tool: prints the working-day report of a period, its total, a
// deadline, the holidays of a year, or answers periods in batch.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string_view>
#include <vector>

#include "cli/OutilRapport.h"

namespace {

ouvrables::Ecrivain Vers(std::FILE* flux) {
    return [flux](std::string_view texte) {
        const bool ecrit = std::fwrite(texte.data(), 1, texte.size(), flux) == texte.size();
        return std::fflush(flux) == 0 && ecrit;
    };
}

std::ptrdiff_t LireEntree(char* tampon, std::size_t taille) {
    for (;;) {
        const ssize_t lus = read(STDIN_FILENO, tampon, taille);
        if (lus >= 0 || errno != EINTR) return lus;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    return ouvrables::ExecuterOutil(arguments, Vers(stdout), Vers(stderr), LireEntree);
}
