// Report tool: prints the working-day report of a period, its total, a
// deadline, the holidays of a year, or answers periods in batch.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string_view>

#include "cli/OutilRapport.h"

namespace {

bool Ecrire(std::FILE* flux, std::string_view texte) {
    const bool ecrit = std::fwrite(texte.data(), 1, texte.size(), flux) == texte.size();
    return std::fflush(flux) == 0 && ecrit;
}

bool VersSortie(std::string_view texte) {
    return Ecrire(stdout, texte);
}

bool VersErreur(std::string_view texte) {
    return Ecrire(stderr, texte);
}

std::ptrdiff_t LireEntree(char* tampon, std::size_t taille) {
    for (;;) {
        const ssize_t lus = read(STDIN_FILENO, tampon, taille);
        if (lus >= 0 || errno != EINTR) return lus;
    }
}

}  // namespace

// Nothing here allocates: a std::function made of a plain function keeps it
// in place, and the arguments are listed by ExecuterProgramme, inside its
// handler of memory running out.
int main(int argc, char** argv) {
    return ouvrables::ExecuterProgramme(argc, argv, VersSortie, VersErreur, LireEntree);
}
