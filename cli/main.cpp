// Report tool: prints the working-day report of a period, its total, a
// deadline, the holidays of a year, or answers periods in batch.
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string_view>

#include "cli/OutilRapport.h"

namespace {

// Waits until `descripteur` can be read or written: a descriptor handed over
// non-blocking (by a supervisor, or a pipe shared with one) answers EAGAIN
// instead of waiting, as cat waits for it. False, errno set, when poll fails.
bool Attendre(int descripteur, short evenement) {
    pollfd attente{descripteur, evenement, 0};
    for (;;) {
        if (poll(&attente, 1, -1) >= 0) return true;
        if (errno != EINTR) return false;
    }
}

// The whole text written, whatever the pieces write(2) takes; on failure,
// errno says why.
bool Ecrire(int descripteur, std::string_view texte) {
    while (!texte.empty()) {
        const ssize_t ecrits = write(descripteur, texte.data(), texte.size());
        if (ecrits >= 0) {
            texte.remove_prefix(static_cast<std::size_t>(ecrits));
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (!Attendre(descripteur, POLLOUT)) return false;
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

bool VersSortie(std::string_view texte) {
    return Ecrire(STDOUT_FILENO, texte);
}

bool VersErreur(std::string_view texte) {
    return Ecrire(STDERR_FILENO, texte);
}

std::ptrdiff_t LireEntree(char* tampon, std::size_t taille) {
    for (;;) {
        const ssize_t lus = read(STDIN_FILENO, tampon, taille);
        if (lus >= 0) return lus;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (!Attendre(STDIN_FILENO, POLLIN)) return -1;
        } else if (errno != EINTR) {
            return -1;
        }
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
