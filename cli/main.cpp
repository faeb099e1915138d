// Report tool: prints the working-day report of a period, or its total.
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

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    return ouvrables::ExecuterOutil(arguments, Vers(stdout), Vers(stderr));
}
