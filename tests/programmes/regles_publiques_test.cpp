// The rules the options and the window build, handed to the shared library:
// the library must hold the very same rules, whatever they are made of, since
// every count, deadline and holiday list of the programs comes from it.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "core/CalendrierOuvrable.h"
#include "core/LectureRegles.h"
#include "programmes/ReglesPubliques.h"

namespace {

using namespace ouvrables;
using namespace std::chrono;

// Rules values as the options and the window's dialogs make them, field by
// field: every set, weeks with Sunday or of one day, dropped holidays, extra
// days of every year or of one, on 29 February, given twice.
std::vector<Regles> ReglesConstruites() {
    std::vector<Regles> toutes;
    for (std::size_t i = 0; i < kNbEnsembles; ++i) {
        Regles r;
        r.feries = static_cast<EnsembleFeries>(i);
        toutes.push_back(r);
    }
    Regles ouvres;
    ouvres.semaine = Semaine::LundiVendredi;
    ouvres.feries = EnsembleFeries::Legaux;
    ouvres.Retirer(CleFerie::LundiDePentecote);
    ouvres.ajoutes = {
        {0, December / 24}, {2025, June / 10}, {0, December / 24}, {0, February / 29}};
    toutes.push_back(ouvres);
    Regles finDeSemaine;
    finDeSemaine.semaine = Semaine::De({Saturday, Sunday});
    finDeSemaine.feries = EnsembleFeries::AlsaceMoselle;
    finDeSemaine.Retirer(CleFerie::Noel);
    finDeSemaine.Retirer(CleFerie::JourDeLAn);
    toutes.push_back(finDeSemaine);
    Regles mercredi;
    mercredi.semaine = Semaine::De({Wednesday});
    mercredi.feries = EnsembleFeries::SaintMartin;
    mercredi.ajoutes = {{9999, December / 31}, {1, January / 3}};
    toutes.push_back(mercredi);
    return toutes;
}

TEST(ReglesPubliques, LesMemesReglesQueCellesDesProgrammes) {
    std::mt19937 alea{2024};
    const int premier = static_cast<int>(sys_days{year{1} / 1 / 1}.time_since_epoch().count());
    const int dernier = static_cast<int>(sys_days{year{9999} / 12 / 31}.time_since_epoch().count());
    std::uniform_int_distribution<int> jour{premier, dernier};
    std::uniform_int_distribution<std::int32_t> decalage{-3000, 3000};
    for (const Regles& regles : ReglesConstruites()) {
        const jours_ouvrables::Regles publiques = ReglesPubliques(regles);
        const std::string texte = TexteRegles(regles);
        SCOPED_TRACE(texte);
        // The same rules, an extra day given twice once.
        EXPECT_EQ(std::get<Regles>(LireRegles(publiques.Texte())),
                  std::get<Regles>(LireRegles(texte)));

        for (const int annee : {1, 2024, 2025, 9999}) {
            const auto feries = publiques.Feries(annee);
            ASSERT_TRUE(feries) << feries.Message();
            const std::vector<FerieDate> attendus = FeriesActifs(static_cast<Annee>(annee), regles);
            ASSERT_EQ(feries->size(), attendus.size()) << annee;
            for (std::size_t i = 0; i < attendus.size(); ++i) {
                EXPECT_EQ(DepuisDatePublique((*feries)[i].date), attendus[i].date);
                EXPECT_EQ((*feries)[i].cle, attendus[i].Cle());
                EXPECT_EQ((*feries)[i].nom, attendus[i].Nom());
            }
        }

        const CalendrierOuvrable coeur{regles};
        for (int i = 0; i < 500; ++i) {
            const Date a{days{jour(alea)}};
            const Date b{days{jour(alea)}};
            const auto n = publiques.Compter(VersDatePublique(a), VersDatePublique(b));
            ASSERT_TRUE(n) << n.Message();
            EXPECT_EQ(*n, coeur.Compter(a, b));
            const std::int32_t k = decalage(alea);
            const auto echeance = publiques.Ajouter(k, VersDatePublique(a));
            const std::optional<Date> attendue = coeur.Ajouter(k, a);
            ASSERT_EQ(echeance.Ok(), attendue.has_value());
            if (attendue) {
                EXPECT_EQ(DepuisDatePublique(*echeance), *attendue);
            }
        }
    }
}

}  // namespace
