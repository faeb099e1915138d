// The outputs beside the report text over the whole range of years: the
// period's CSV and JSON, the holidays of years 1 to 9999 as text and as
// iCalendar (about 100,000 events); the text handed over is only counted.
#include <cstddef>
#include <string_view>

#include "benchmarks/Resume.h"
#include "core/CompteurJours.h"
#include "sorties/FeriesDe.h"
#include "sorties/RapportCsv.h"
#include "sorties/RapportJson.h"

namespace {

using namespace ouvrables;

Regles AlsaceMoselle() {
    Regles regles;
    regles.feries = EnsembleFeries::AlsaceMoselle;
    return regles;
}

// Sortie must be constructible from a callback that takes a string_view and returns a bool, and be
// accepted by CalculerPeriode. The CompteurJours is shared by the iterations, but each one makes
// its own Sortie, whose construction and destruction are therefore timed.
template <class Sortie>
void Periode(benchmark::State& state) {
    CompteurJours compteur{EncodeDate(1, 1, 1), EncodeDate(9999, 12, 31)};
    std::size_t octets = 0;
    for (auto _ : state) {
        Sortie sortie{[&octets](std::string_view texte) {
            octets += texte.size();
            return true;
        }};
        compteur.CalculerPeriode(sortie);
    }
    // The bytes add up over the whole loop, so they are divided by the number of iterations to
    // give the size of one output: 3 iterations of 500 bytes make 1,500, shown as 500.
    state.counters["octets"] = static_cast<double>(octets / state.iterations());
}

void sorties_csv_full_ms(benchmark::State& state) {
    Periode<RapportCsv>(state);
}

void sorties_json_full_ms(benchmark::State& state) {
    Periode<RapportJson>(state);
}

// Each iteration hands `ecrire` the same rules and a new callback. The callbacks share `octets` by
// reference, which holds because they are used while this function is still running.
template <class Ecrire>
void Feries(benchmark::State& state, Ecrire ecrire) {
    const Regles regles = AlsaceMoselle();
    std::size_t octets = 0;
    for (auto _ : state)
        ecrire(regles, [&octets](std::string_view texte) {
            octets += texte.size();
            return true;
        });
    state.counters["octets"] = static_cast<double>(octets / state.iterations());
}

void sorties_feries_texte_full_ms(benchmark::State& state) {
    // Made before the loop so that its cost is not timed. The lambda may capture it by reference
    // because Feries returns before it goes out of scope.
    const MotifDate iso = MotifDate::Iso();
    Feries(state, [&iso](const Regles& regles, Ecoulement sortie) {
        EcrireFeriesTexte({1, 9999}, regles, iso, std::move(sortie));
    });
}

void sorties_feries_json_full_ms(benchmark::State& state) {
    Feries(state, [](const Regles& regles, Ecoulement sortie) {
        EcrireFeriesJson({1, 9999}, regles, std::move(sortie));
    });
}

void sorties_feries_ics_full_ms(benchmark::State& state) {
    Feries(state, [](const Regles& regles, Ecoulement sortie) {
        EcrireFeriesIcs({1, 9999}, regles, std::move(sortie));
    });
}

}  // namespace

BENCHMARK(sorties_csv_full_ms)->Unit(benchmark::kMillisecond);
BENCHMARK(sorties_json_full_ms)->Unit(benchmark::kMillisecond);
BENCHMARK(sorties_feries_texte_full_ms)->Unit(benchmark::kMillisecond);
BENCHMARK(sorties_feries_json_full_ms)->Unit(benchmark::kMillisecond);
BENCHMARK(sorties_feries_ics_full_ms)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return ouvrables::ExecuterBenchmarks(argc, argv);
}
