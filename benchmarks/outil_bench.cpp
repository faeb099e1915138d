// The report tool as a whole process, its output going to /dev/null: the time
// of the full report and its peak resident memory, plain and with a long date
// pattern; in batch mode, lines a second over 1,000,000 seeded lines read from
// a file (plain periods, every field quoted, a Windows-1252 header), and the
// peak resident memory of such runs.
//
// The peak is taken from GNU time: the rusage of a child started from here
// would carry this process's own peak over the exec.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "benchmarks/Resume.h"
#include "core/Calendrier.h"

namespace {

using ouvrables::Date;
using ouvrables::EncodeDate;

constexpr int kNbLignes = 1'000'000;

int Jour(int y, unsigned m, unsigned d) {
    return static_cast<int>(EncodeDate(y, m, d).time_since_epoch().count());
}

void EcrireIso(std::string& ligne, int jour) {
    const std::chrono::year_month_day ymd{Date{std::chrono::days{jour}}};
    char texte[16];
    std::snprintf(texte, sizeof texte, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
    ligne += texte;
}

// The two input files, written once into a temporary folder and removed at the end.
class Entrees {
  public:
    Entrees() : dossier_(std::filesystem::temp_directory_path() / ("lot_bench." + Pid())) {
        std::filesystem::create_directories(dossier_);
        std::mt19937_64 alea{20121214};
        std::uniform_int_distribution<int> jour{Jour(1, 1, 1), Jour(9999, 12, 31)};
        Ecrire(Periodes(), [&](std::string& ligne) {
            const int a = jour(alea);
            const int b = jour(alea);
            EcrireIso(ligne, std::min(a, b));
            ligne += ';';
            EcrireIso(ligne, std::max(a, b));
        });
        // Dates far enough from either end that every deadline is answered.
        std::uniform_int_distribution<int> date{Jour(100, 1, 1), Jour(9900, 12, 31)};
        std::uniform_int_distribution<int> decalage{-10'000, 10'000};
        Ecrire(Echeances(), [&](std::string& ligne) {
            ligne += std::to_string(decalage(alea));
            ligne += ' ';
            EcrireIso(ligne, date(alea));
        });
        // Every field quoted, as LibreOffice writes text cells, a third one
        // holding the separator, a comma and an escaped quote.
        Ecrire(Guillemets(), [&](std::string& ligne) {
            const int a = jour(alea);
            const int b = jour(alea);
            ligne += '"';
            EcrireIso(ligne, std::min(a, b));
            ligne += "\";\"";
            EcrireIso(ligne, std::max(a, b));
            ligne += "\";\"texte, avec ; et \"\"\"";
        });
        // French Excel's export: a Windows-1252 header, then plain periods.
        {
            std::ofstream flux{Cp1252(), std::ios::binary};
            flux << "d\xe9"
                    "but;fin\n";
            std::ifstream periodes{Periodes(), std::ios::binary};
            flux << periodes.rdbuf();
        }
    }
    ~Entrees() { std::filesystem::remove_all(dossier_); }
    Entrees(const Entrees&) = delete;
    Entrees& operator=(const Entrees&) = delete;

    std::filesystem::path Periodes() const { return dossier_ / "periodes.csv"; }
    std::filesystem::path Echeances() const { return dossier_ / "echeances.csv"; }
    std::filesystem::path Guillemets() const { return dossier_ / "guillemets.csv"; }
    std::filesystem::path Cp1252() const { return dossier_ / "cp1252.csv"; }
    std::filesystem::path Mesure() const { return dossier_ / "rss"; }

  private:
    static std::string Pid() { return std::to_string(getpid()); }

    template <class Ligne>
    static void Ecrire(const std::filesystem::path& fichier, Ligne ligne) {
        std::ofstream flux{fichier, std::ios::binary};
        std::string texte;
        for (int i = 0; i < kNbLignes; ++i) {
            ligne(texte);
            texte += '\n';
            if (texte.size() > (1U << 16)) {
                flux << texte;
                texte.clear();
            }
        }
        flux << texte;
    }

    std::filesystem::path dossier_;
};

const Entrees& LesEntrees() {
    static const Entrees entrees;
    return entrees;
}

// Runs the program with the file on its standard input and the output thrown
// away; the seconds it took, or a negative figure when it failed.
double Lancer(std::vector<std::string> arguments, const std::filesystem::path& entree) {
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, entree.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const auto debut = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const bool lance = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    int statut = 0;
    if (!lance || waitpid(pid, &statut, 0) != pid) return -1;
    const std::chrono::duration<double> duree = std::chrono::steady_clock::now() - debut;
    return WIFEXITED(statut) && WEXITSTATUS(statut) == 0 ? duree.count() : -1;
}

void LignesParSeconde(benchmark::State& state, std::vector<std::string> arguments,
                      const std::filesystem::path& entree) {
    for (auto _ : state) {
        const double secondes = Lancer(arguments, entree);
        if (secondes <= 0) {
            state.SkipWithError("jours-ouvrables-rapport --lot a échoué");
            return;
        }
        state.SetIterationTime(secondes);
        state.counters["valeur"] = kNbLignes / secondes;
    }
}

void lot_lines_per_s(benchmark::State& state) {
    LignesParSeconde(state, {OUTIL_RAPPORT, "--lot"}, LesEntrees().Periodes());
}

void lot_ajouter_lines_per_s(benchmark::State& state) {
    LignesParSeconde(state, {OUTIL_RAPPORT, "--lot", "--ajouter"}, LesEntrees().Echeances());
}

const std::vector<std::string> kLotGuillemets = {OUTIL_RAPPORT, "--lot", "--colonnes", "1,2"};
const std::vector<std::string> kLotCp1252 = {OUTIL_RAPPORT, "--lot", "--encodage", "cp1252"};

void lot_quoted_lines_per_s(benchmark::State& state) {
    LignesParSeconde(state, kLotGuillemets, LesEntrees().Guillemets());
}

void lot_cp1252_lines_per_s(benchmark::State& state) {
    LignesParSeconde(state, kLotCp1252, LesEntrees().Cp1252());
}

// Peak resident memory of the program, in megabytes, or a negative figure.
double PicMo(std::vector<std::string> arguments, const std::filesystem::path& entree) {
    const std::filesystem::path mesure = LesEntrees().Mesure();
    arguments.insert(arguments.begin(), {"/usr/bin/time", "-f", "%M", "-o", mesure.string()});
    if (Lancer(arguments, entree) <= 0) return -1;
    std::ifstream flux{mesure};
    double ko = 0;
    flux >> ko;
    return ko / 1024.0;
}

void Pic(benchmark::State& state, std::vector<std::string> arguments,
         const std::filesystem::path& entree) {
    for (auto _ : state) {
        const double mo = PicMo(arguments, entree);
        if (mo <= 0) {
            state.SkipWithError("/usr/bin/time jours-ouvrables-rapport a échoué");
            return;
        }
        state.counters["valeur"] = mo;
    }
}

const std::vector<std::string> kRapportComplet = {OUTIL_RAPPORT, "0001-01-01", "9999-12-31"};

void cli_report_full_ms(benchmark::State& state) {
    for (auto _ : state) {
        const double secondes = Lancer(kRapportComplet, "/dev/null");
        if (secondes <= 0) {
            state.SkipWithError("jours-ouvrables-rapport a échoué");
            return;
        }
        state.SetIterationTime(secondes);
    }
}

void cli_rss_full_mb(benchmark::State& state) {
    Pic(state, kRapportComplet, "/dev/null");
}

void cli_rss_motif_long_mb(benchmark::State& state) {
    const std::string motif = "dd/MM/yyyy '" + std::string(1000, 'x') + "'";
    Pic(state, {OUTIL_RAPPORT, "--format", motif, "0001-01-01", "9999-12-31"}, "/dev/null");
}

void lot_rss_mb(benchmark::State& state) {
    Pic(state, {OUTIL_RAPPORT, "--lot"}, LesEntrees().Periodes());
}

void lot_quoted_rss_mb(benchmark::State& state) {
    Pic(state, kLotGuillemets, LesEntrees().Guillemets());
}

void lot_cp1252_rss_mb(benchmark::State& state) {
    Pic(state, kLotCp1252, LesEntrees().Cp1252());
}

}  // namespace

BENCHMARK(cli_report_full_ms)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(cli_rss_full_mb)->Iterations(1);
BENCHMARK(cli_rss_motif_long_mb)->Iterations(1);
BENCHMARK(lot_lines_per_s)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(lot_ajouter_lines_per_s)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(lot_quoted_lines_per_s)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(lot_cp1252_lines_per_s)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(lot_rss_mb)->Iterations(1);
BENCHMARK(lot_quoted_rss_mb)->Iterations(1);
BENCHMARK(lot_cp1252_rss_mb)->Iterations(1);

int main(int argc, char** argv) {
    return ouvrables::ExecuterBenchmarks(argc, argv);
}
