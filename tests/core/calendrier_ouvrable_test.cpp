// The constant-time count against the year-by-year report, which computes
// each year on its own from its day table: every year under each holiday set
// and week, and seeded random periods under varied rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "core/CalendrierOuvrable.h"
#include "core/CompteurJours.h"

namespace ouvrables {
namespace {

using std::chrono::days;

Regles ReglesDe(std::size_t ensemble, Semaine semaine) {
    Regles regles;
    regles.feries = static_cast<EnsembleFeries>(ensemble);
    regles.semaine = semaine;
    return regles;
}

std::string Nom(const Regles& regles) {
    return std::string(TexteEnsemble(regles.feries)) + ' ' + TexteSemaine(regles.semaine);
}

TEST(CalendrierOuvrable, EveryYearAgreesWithTheReportUnderEachSetAndWeek) {
    for (std::size_t ensemble = 0; ensemble < kNbEnsembles; ++ensemble) {
        for (const Semaine semaine : {Semaine::LundiSamedi, Semaine::LundiVendredi}) {
            const Regles regles = ReglesDe(ensemble, semaine);
            const CalendrierOuvrable calendrier{regles};
            for (int y = kAnneeMin; y <= kAnneeMax; ++y) {
                const auto annee = static_cast<Annee>(y);
                const Date debut = EncodeDate(y, 1, 1);
                const Date fin = EncodeDate(y, 12, 31);
                CompteurJours compteur{debut, fin, MotifDate::ParDefaut(), regles};
                compteur.Calculer(annee);
                compteur.List_jour_feries(annee);
                ASSERT_EQ(calendrier.Compter(debut, fin), compteur.SommeTabJours())
                    << Nom(regles) << ", " << y;
            }
        }
    }
}

TEST(CalendrierOuvrable, RandomPeriodsAgreeWithTheReport) {
    // Each set and week; some with a dropped holiday and extra days, every
    // year or on one date; some with every holiday of the set and extra days
    // on working days, years that hold more holidays than the set alone.
    std::vector<Regles> variantes;
    for (std::size_t ensemble = 0; ensemble < kNbEnsembles; ++ensemble) {
        for (const Semaine semaine : {Semaine::LundiSamedi, Semaine::LundiVendredi}) {
            variantes.push_back(ReglesDe(ensemble, semaine));
            Regles autre = variantes.back();
            if (ensemble % 3 == 0) {
                autre.ajoutes = {{0, std::chrono::June / 10}, {2024, std::chrono::March / 4}};
                autre.Retirer(CleFerie::LundiDePentecote);
                variantes.push_back(autre);
            } else if (ensemble % 3 == 1) {
                autre.ajoutes = {{0, std::chrono::June / 10},
                                 {0, std::chrono::July / 1},
                                 {0, std::chrono::October / 2},
                                 {2024, std::chrono::March / 4}};
                variantes.push_back(autre);
            }
        }
    }
    std::vector<CalendrierOuvrable> calendriers(variantes.begin(), variantes.end());

    std::mt19937 alea{20241231};
    const int premier = static_cast<int>(EncodeDate(1, 1, 1).time_since_epoch().count());
    const int dernier = static_cast<int>(EncodeDate(9999, 12, 31).time_since_epoch().count());
    std::uniform_int_distribution<int> jour{premier, dernier};
    std::uniform_int_distribution<std::size_t> variante{0, variantes.size() - 1};
    // Mostly periods of a few years, where the ends of years matter, some of
    // a century, a few reversed, and now and then the whole calendar.
    std::uniform_int_distribution<int> courte{-30, 1500};
    std::uniform_int_distribution<int> longue{0, 40000};
    for (int essai = 0; essai < 3000; ++essai) {
        const std::size_t v = variante(alea);
        const bool tout = essai % 500 == 0;
        const int a = tout ? premier : jour(alea);
        const int b = tout ? dernier : a + (essai % 10 == 0 ? longue(alea) : courte(alea));
        const Date debut{days{a}};
        const Date fin{days{std::clamp(b, premier, dernier)}};
        CompteurJours compteur{debut, fin, MotifDate::ParDefaut(), variantes[v]};
        compteur.EcrireVers([](std::string_view) { return true; });
        compteur.CalculerPeriode();
        ASSERT_EQ(calendriers[v].Compter(debut, fin), compteur.NbJoursTotal())
            << Nom(variantes[v]) << ", variante " << v << ", jours " << a << " à " << b;
    }
}

// A deadline N working days on is the working day that ends a count of N from
// the day after the date (the mirror for N < 0), and there is none only when
// the calendar holds fewer than N such days.
TEST(CalendrierOuvrable, DeadlinesEndACountOfN) {
    const Date premier = EncodeDate(1, 1, 1);
    const Date dernier = EncodeDate(9999, 12, 31);
    std::mt19937 alea{20240430};
    std::uniform_int_distribution<int> jour{static_cast<int>(premier.time_since_epoch().count()),
                                            static_cast<int>(dernier.time_since_epoch().count())};
    std::uniform_int_distribution<int> proche{-10'000, 10'000};
    std::uniform_int_distribution<int> loin{-4'000'000, 4'000'000};
    Regles ouvres =
        ReglesDe(static_cast<std::size_t>(EnsembleFeries::AlsaceMoselle), Semaine::LundiVendredi);
    ouvres.ajoutes = {{0, std::chrono::June / 10}};
    for (const Regles& regles : {Regles{}, ouvres}) {
        const CalendrierOuvrable calendrier{regles};
        for (int essai = 0; essai < 2000; ++essai) {
            const Date date{days{jour(alea)}};
            const int n = essai % 8 == 0 ? loin(alea) : proche(alea);
            const std::optional<Date> echeance = calendrier.Ajouter(n, date);
            SCOPED_TRACE(Nom(regles) + ", " + std::to_string(n) + " jours depuis le jour " +
                         std::to_string(date.time_since_epoch().count()));
            if (n == 0) {
                EXPECT_EQ(echeance, date);
            } else if (!echeance) {
                EXPECT_LT(n > 0 ? calendrier.Compter(date + days{1}, dernier)
                                : calendrier.Compter(premier, date - days{1}),
                          std::abs(n));
            } else {
                EXPECT_TRUE(calendrier.EstTravaille(*echeance));
                EXPECT_EQ(n > 0 ? calendrier.Compter(date + days{1}, *echeance)
                                : calendrier.Compter(*echeance, date - days{1}),
                          std::abs(n));
            }
        }
    }
}

}  // namespace
}  // namespace ouvrables
