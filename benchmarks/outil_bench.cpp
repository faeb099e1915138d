// The report tool as a whole process: the time of the full report written to
// /dev/null, and the peak resident memory of that process.
//
// The peak comes from GNU time, which forks the tool from its own small
// process: ru_maxrss survives exec, so a tool started straight from this
// benchmark would report this process's memory instead.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "benchmarks/Resume.h"

namespace {

// Runs a command with its standard output to /dev/null; its exit status.
int Lancer(std::vector<std::string> commande) {
    std::vector<char*> argv;
    for (std::string& a : commande) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int echec = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (echec != 0) return -1;
    int statut = 0;
    waitpid(pid, &statut, 0);
    return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
}

const std::vector<std::string> kComplet = {OUTIL_RAPPORT, "0001-01-01", "9999-12-31"};

void cli_report_full_ms(benchmark::State& state) {
    for (auto _ : state)
        if (Lancer(kComplet) != 0) state.SkipWithError("l'outil a échoué");
}

// Peak resident memory of the tool, in megabytes.
double PicMo(std::vector<std::string> outil) {
    std::string fichier = (std::filesystem::temp_directory_path() / "outil-bench-XXXXXX").string();
    const int fd = mkstemp(fichier.data());
    if (fd < 0) return -1;
    close(fd);
    std::vector<std::string> commande = {"/usr/bin/time", "-f", "%M", "-o", fichier};
    commande.insert(commande.end(), outil.begin(), outil.end());
    double ko = -1;
    if (Lancer(commande) == 0) {
        if (std::FILE* f = std::fopen(fichier.c_str(), "r")) {
            if (std::fscanf(f, "%lf", &ko) != 1) ko = -1;
            std::fclose(f);
        }
    }
    std::remove(fichier.c_str());
    return ko / 1024;
}

void cli_rss_full_mb(benchmark::State& state) {
    for (auto _ : state) state.counters["valeur"] = PicMo(kComplet);
}

void cli_rss_motif_long_mb(benchmark::State& state) {
    const std::string motif = "dd/MM/yyyy '" + std::string(1000, 'x') + "'";
    for (auto _ : state)
        state.counters["valeur"] =
            PicMo({OUTIL_RAPPORT, "--format", motif, "0001-01-01", "9999-12-31"});
}

}  // namespace

BENCHMARK(cli_report_full_ms)->Unit(benchmark::kMillisecond);
BENCHMARK(cli_rss_full_mb)->Iterations(1);
BENCHMARK(cli_rss_motif_long_mb)->Iterations(1);

int main(int argc, char** argv) {
    return ouvrables::ExecuterBenchmarks(argc, argv);
}
