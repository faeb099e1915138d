// Report tool: prints the working-day report of a period, its total, a
// deadline, the holidays of a year, or answers periods in batch.
#include <poll.h>
#include <unistd.h>

#include <cerrno>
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

}  // namespace

// Nothing here allocates: a std::function made of a plain function keeps it
// in place, and the arguments are listed by ExecuterProgramme, inside its
// handler of memory running out.
int main(int argc, char** argv) {
    return ouvrables::ExecuterProgramme(argc, argv, VersSortie, VersErreur, LireEntree);
}
