// The computation alone: reports of growing periods, and the total alone.
#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "benchmarks/Resume.h"
#include "core/CalendrierOuvrable.h"
#include "core/CompteurJours.h"

namespace {

using namespace ouvrables;

// The counter object is built once, outside the timed loop, and recomputes the same period in each
// iteration. Asking for the text with its line ends inside the loop puts its making into the
// measured time, and DoNotOptimize keeps the compiler from dropping the work.
void Rapport(benchmark::State& state, Date debut, Date fin) {
    CompteurJours compteur{debut, fin};
    for (auto _ : state) {
        compteur.CalculerPeriode();
        benchmark::DoNotOptimize(compteur.LeRapport().TexteAvecFins().data());
    }
    // Read once after the loop, from the last computation. As the counter is not called "valeur",
    // Resume still writes the median time for these benchmarks, not this number.
    state.counters["lignes"] = static_cast<double>(compteur.LeRapport().NbLignes());
}

void core_report_initial_ms(benchmark::State& state) {
    Rapport(state, EncodeDate(2012, 12, 14), EncodeDate(2013, 1, 9));
}

void core_report_30y_ms(benchmark::State& state) {
    Rapport(state, EncodeDate(2000, 1, 1), EncodeDate(2029, 12, 31));
}

void core_report_full_ms(benchmark::State& state) {
    Rapport(state, EncodeDate(1, 1, 1), EncodeDate(9999, 12, 31));
}

void core_total_full_ms(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            NombreJoursOuvrables(EncodeDate(1, 1, 1), EncodeDate(9999, 12, 31)));
}

// The rules value's tables are built in each iteration: the figure is that of
// one count under rules met for the first time.
void core_total_full_legaux_ms(benchmark::State& state) {
    Regles regles;
    regles.feries = EnsembleFeries::Legaux;
    regles.semaine = Semaine::LundiVendredi;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            NombreJoursOuvrables(EncodeDate(1, 1, 1), EncodeDate(9999, 12, 31), regles));
}

// One iteration makes two calls, forward from the first day and backward from the last, so the
// figure is the cost of both together.
void core_ajouter_full_ms(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(AjouterJoursOuvrables(3'000'000, EncodeDate(1, 1, 1)));
        benchmark::DoNotOptimize(AjouterJoursOuvrables(-3'000'000, EncodeDate(9999, 12, 31)));
    }
}

// One count of a period drawn among 1,000,000 seeded ones, both ends anywhere
// in years 1 to 9999: the cost must not depend on the length.
void core_total_any_ns(benchmark::State& state) {
    // The fixed seed gives the same periods from one run to the next, so that figures can be
    // compared.
    std::mt19937_64 alea{20121214};
    const auto jour = [](int y, unsigned m, unsigned d) {
        return static_cast<int>(EncodeDate(y, m, d).time_since_epoch().count());
    };
    std::uniform_int_distribution<int> tirage{jour(1, 1, 1), jour(9999, 12, 31)};
    std::vector<std::pair<Date, Date>> periodes(1'000'000);
    for (auto& [debut, fin] : periodes) {
        const int a = tirage(alea);
        const int b = tirage(alea);
        // The two draws come in any order: 10 then 3 must give the period 3 to 10.
        debut = Date{std::chrono::days{std::min(a, b)}};
        fin = Date{std::chrono::days{std::max(a, b)}};
    }
    // Fetched before the loop, so that obtaining the calendar is not part of the figure.
    const CalendrierOuvrable& calendrier = CalendrierParDefaut();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(calendrier.Compter(periodes[i].first, periodes[i].second));
        if (++i == periodes.size()) i = 0;
    }
}

}  // namespace

// Resume writes the time in the unit set here but does not name it, so the unit must agree with
// the suffix of the benchmark's name.
BENCHMARK(core_report_initial_ms)->Unit(benchmark::kMillisecond);
BENCHMARK(core_report_30y_ms)->Unit(benchmark::kMillisecond);
BENCHMARK(core_report_full_ms)->Unit(benchmark::kMillisecond);
BENCHMARK(core_total_full_ms)->Unit(benchmark::kMillisecond);
BENCHMARK(core_total_full_legaux_ms)->Unit(benchmark::kMillisecond);
BENCHMARK(core_ajouter_full_ms)->Unit(benchmark::kMillisecond);
BENCHMARK(core_total_any_ns)->Unit(benchmark::kNanosecond);

int main(int argc, char** argv) {
    return ouvrables::ExecuterBenchmarks(argc, argv);
}
