/*
 * Runs a child program and gathers its exit code and both outputs. The input is written in full to
 * a temporary file and rewound before the start; the child's standard output is then drained from
 * a pipe to its end, and only after that is the child waited for and its error file read. A
 * failure up to the start returns a Sortie whose code is still -1.
 */
#include "tests/support/Processus.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <memory>

namespace ouvrables::support {

namespace {

using Fichier = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

Fichier FichierTemporaire() {
    return Fichier{std::tmpfile(), &std::fclose};
}

// Reads `fd` to its end, handing each complete line to `parLigne` on the way.
std::string LireTout(int fd, const ParLigne& parLigne) {
    std::string texte;
    std::size_t debutLigne = 0;
    std::array<char, 65536> tampon{};
    ssize_t n = 0;
    while ((n = read(fd, tampon.data(), tampon.size())) > 0) {
        texte.append(tampon.data(), static_cast<std::size_t>(n));
        if (!parLigne) continue;
        // An unfinished line waits for a later read: "ab\nc" then "d\n" hands over "ab", then
        // "cd". A last line without '\n' is in the returned text but is not handed over. The view
        // holds only during the call, as the next append may move the text.
        for (std::size_t fin = texte.find('\n', debutLigne); fin != std::string::npos;
             fin = texte.find('\n', debutLigne)) {
            parLigne(std::string_view{texte}.substr(debutLigne, fin - debutLigne));
            debutLigne = fin + 1;
        }
    }
    return texte;
}

}  // namespace

Sortie Executer(const std::string& programme, const std::vector<std::string>& arguments,
                std::string_view entree, const ParLigne& parLigne) {
    Sortie sortie;
    std::vector<std::string> mots{programme};
    mots.insert(mots.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // These pointers lead into `mots`, which must not change until the start.
    for (std::string& mot : mots) argv.push_back(mot.data());
    argv.push_back(nullptr);

    const Fichier fichierEntree = FichierTemporaire();
    const Fichier fichierErreur = FichierTemporaire();
    int tube[2];
    if (!fichierEntree || !fichierErreur || pipe(tube) != 0) return sortie;
    const int in = fileno(fichierEntree.get());
    const int err = fileno(fichierErreur.get());
    if (write(in, entree.data(), entree.size()) != static_cast<ssize_t>(entree.size()) ||
        lseek(in, 0, SEEK_SET) != 0) {
        close(tube[0]);
        close(tube[1]);
        return sortie;
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, tube[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err, STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, tube[0]);
    pid_t pid = 0;
    const bool lance = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // While this copy of the write end stays open, the read below never meets the end of the pipe.
    close(tube[1]);
    if (lance) sortie.out = LireTout(tube[0], parLigne);
    close(tube[0]);
    if (!lance) return sortie;

    int statut = 0;
    if (waitpid(pid, &statut, 0) == pid && WIFEXITED(statut)) sortie.code = WEXITSTATUS(statut);
    // The child wrote through a shared file offset, now at the end, so reading needs a rewind.
    lseek(err, 0, SEEK_SET);
    sortie.err = LireTout(err, {});
    return sortie;
}

}  // namespace ouvrables::support
