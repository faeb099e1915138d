// The batch's CSV reader against libcsv's, in memory, on the same 1,000,000
// records: plain "AAAA-MM-JJ;AAAA-MM-JJ", and every field quoted with a third
// holding the separator, a comma and an escaped quote. Each reader finds the
// records and the first two fields and reads both dates: records a second.
//
// libcsv hands over each field unquoted and the end of each record, but not
// where a record lies in the input: the batch, which copies each record as it
// came with its own line end, would still need a scan of its own.
#include <csv.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>

#include "benchmarks/Resume.h"
#include "cli/ChampsLot.h"
#include "cli/LectureCsv.h"
#include "core/Grammaire.h"

namespace {

using namespace ouvrables;

constexpr int kNbEnregistrements = 1'000'000;

std::string Texte(bool guillemets) {
    std::mt19937_64 alea{20121214};
    std::uniform_int_distribution<int> annee{1, 9999};
    std::uniform_int_distribution<int> mois{1, 12};
    std::uniform_int_distribution<int> jour{1, 28};
    std::string texte;
    char date[16];
    const auto ajouter = [&] {
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", annee(alea), mois(alea), jour(alea));
        if (guillemets) texte += '"';
        texte += date;
        if (guillemets) texte += '"';
    };
    for (int i = 0; i < kNbEnregistrements; ++i) {
        ajouter();
        texte += ';';
        ajouter();
        if (guillemets) texte += ";\"texte, avec ; et \"\"\"";
        texte += '\n';
    }
    return texte;
}

const std::string& Entree(bool guillemets) {
    static const std::string simple = Texte(false);
    static const std::string entreGuillemets = Texte(true);
    return guillemets ? entreGuillemets : simple;
}

// The input is made before the first measure.
template <class Lecture>
void EnregistrementsParSeconde(benchmark::State& state, bool guillemets, Lecture lecture) {
    const std::string& texte = Entree(guillemets);
    for (auto _ : state) {
        const auto debut = std::chrono::steady_clock::now();
        const long long lus = lecture(texte);
        const std::chrono::duration<double> duree = std::chrono::steady_clock::now() - debut;
        if (lus != kNbEnregistrements) {
            state.SkipWithError("records lost");
            return;
        }
        state.SetIterationTime(duree.count());
        state.counters["valeur"] = kNbEnregistrements / duree.count();
    }
}

// The batch's own: records found where they lie, then their chosen fields.
long long Propre(const std::string& texte) {
    long long lus = 0, dates = 0;
    std::array<char, 4096> places[2];
    const char* p = texte.data();
    const char* const fin = p + texte.size();
    while (p < fin) {
        ParcoursEnregistrement parcours;
        const char* const bout = parcours.Avancer(p, fin);
        const ChampsLot champs = DecouperEnregistrement({p, bout}, parcours, {0, 1},
                                                        {places[0].data(), places[1].data()});
        dates += LireDate(champs.premier).refus == RefusDate::Aucun;
        dates += LireDate(champs.second).refus == RefusDate::Aucun;
        ++lus;
        p = bout + 1;
    }
    benchmark::DoNotOptimize(dates);
    return lus;
}

struct EtatLibcsv {
    long long lus = 0;
    long long dates = 0;
    int champ = 0;
};

long long Libcsv(const std::string& texte) {
    csv_parser parseur;
    csv_init(&parseur, CSV_APPEND_NULL);
    csv_set_delim(&parseur, ';');
    EtatLibcsv etat;
    const auto champ = [](void* valeur, std::size_t taille, void* donnees) {
        auto& e = *static_cast<EtatLibcsv*>(donnees);
        if (e.champ++ < 2)
            e.dates +=
                LireDate({static_cast<const char*>(valeur), taille}).refus == RefusDate::Aucun;
    };
    const auto enregistrement = [](int, void* donnees) {
        auto& e = *static_cast<EtatLibcsv*>(donnees);
        ++e.lus;
        e.champ = 0;
    };
    csv_parse(&parseur, texte.data(), texte.size(), champ, enregistrement, &etat);
    csv_fini(&parseur, champ, enregistrement, &etat);
    csv_free(&parseur);
    benchmark::DoNotOptimize(etat.dates);
    return etat.lus;
}

void csv_own_plain_records_per_s(benchmark::State& state) {
    EnregistrementsParSeconde(state, false, Propre);
}
void csv_libcsv_plain_records_per_s(benchmark::State& state) {
    EnregistrementsParSeconde(state, false, Libcsv);
}
void csv_own_quoted_records_per_s(benchmark::State& state) {
    EnregistrementsParSeconde(state, true, Propre);
}
void csv_libcsv_quoted_records_per_s(benchmark::State& state) {
    EnregistrementsParSeconde(state, true, Libcsv);
}

}  // namespace

BENCHMARK(csv_own_plain_records_per_s)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(csv_libcsv_plain_records_per_s)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(csv_own_quoted_records_per_s)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(csv_libcsv_quoted_records_per_s)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return ouvrables::ExecuterBenchmarks(argc, argv);
}
