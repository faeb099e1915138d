// Report tool: prints the working-day report of a period, its total, a
// deadline, the holidays of a year, or answers periods in batch.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <new>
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

// Memory running out ends the tool with its one line and exit status 1,
// whatever was allocating. The std::bad_alloc handler of ExecuterProgramme
// cannot always do it: when the address space is nearly full, the exception
// itself cannot be made, libstdc++'s emergency pool having failed at start-up
// too, and the program would abort.
[[noreturn]] void MemoireEpuisee() {
    constexpr std::string_view kMessage = "jours-ouvrables-rapport : mémoire insuffisante\n";
    std::fflush(stdout);
    [[maybe_unused]] const ssize_t ecrits = write(STDERR_FILENO, kMessage.data(), kMessage.size());
    _exit(1);
}

}  // namespace

void* operator new(std::size_t taille) {
    if (void* bloc = std::malloc(taille == 0 ? 1 : taille)) return bloc;
    MemoireEpuisee();
}
void operator delete(void* bloc) noexcept {
    std::free(bloc);
}
void operator delete(void* bloc, std::size_t) noexcept {
    std::free(bloc);
}

// Nothing here allocates: a std::function made of a plain function keeps it
// in place, and the arguments are listed by ExecuterProgramme, inside its
// handler of memory running out.
int main(int argc, char** argv) {
    return ouvrables::ExecuterProgramme(argc, argv, VersSortie, VersErreur, LireEntree);
}
