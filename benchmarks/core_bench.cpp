// The computation alone: reports of growing periods, and the total alone.
#include "benchmarks/Resume.h"
#include "core/CompteurJours.h"

namespace {

using namespace ouvrables;

void Rapport(benchmark::State& state, Date debut, Date fin) {
    CompteurJours compteur{debut, fin};
    for (auto _ : state) {
        compteur.CalculerPeriode();
        benchmark::DoNotOptimize(compteur.LeRapport().TexteAvecFins().data());
    }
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

void core_ajouter_full_ms(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(AjouterJoursOuvrables(3'000'000, EncodeDate(1, 1, 1)));
        benchmark::DoNotOptimize(AjouterJoursOuvrables(-3'000'000, EncodeDate(9999, 12, 31)));
    }
}

}  // namespace

BENCHMARK(core_report_initial_ms)->Unit(benchmark::kMillisecond);
BENCHMARK(core_report_30y_ms)->Unit(benchmark::kMillisecond);
BENCHMARK(core_report_full_ms)->Unit(benchmark::kMillisecond);
BENCHMARK(core_total_full_ms)->Unit(benchmark::kMillisecond);
BENCHMARK(core_total_full_legaux_ms)->Unit(benchmark::kMillisecond);
BENCHMARK(core_ajouter_full_ms)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return ouvrables::ExecuterBenchmarks(argc, argv);
}
