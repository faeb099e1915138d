// A streamed report hands over exactly the text of the one-piece report.
#include <gtest/gtest.h>

#include <string>

#include "core/CompteurJours.h"

namespace ouvrables {
namespace {

// The inputs that shape a report: bounds, pattern, holiday set and week.
struct CasFlux {
    Date debut, fin;
    const char* motif;
    EnsembleFeries feries;
    Semaine semaine;
};

const CasFlux kFlux[] = {
    {EncodeDate(2012, 12, 14), EncodeDate(2013, 1, 9), "dd/MM/yyyy", EnsembleFeries::Dix,
     Semaine::LundiSamedi},
    {EncodeDate(1, 1, 1), EncodeDate(9999, 12, 31), "d.M.yyyy", EnsembleFeries::Dix,
     Semaine::LundiSamedi},
    {EncodeDate(1990, 3, 1), EncodeDate(2030, 2, 28), "'le' dd 'du' MM yyyy",
     EnsembleFeries::AlsaceMoselle, Semaine::LundiVendredi},
    {EncodeDate(2013, 1, 9), EncodeDate(2012, 12, 14), "yyyy-MM-dd", EnsembleFeries::Legaux,
     Semaine::LundiVendredi},
};

// Two counters get the same inputs, one keeping its report and the other handing it over. The
// cases include the whole calendar, a pattern with quoted text and a period with its end before
// its start.
TEST(RapportFlux, SameTextAsTheOnePieceReport) {
    for (const CasFlux& cas : kFlux) {
        Regles regles;
        regles.feries = cas.feries;
        regles.semaine = cas.semaine;
        const MotifDate motif = *MotifDate::Lire(cas.motif);
        CompteurJours entier{cas.debut, cas.fin, motif, regles};
        entier.CalculerPeriode();

        std::string flux;
        std::size_t morceaux = 0;
        CompteurJours enFlux{cas.debut, cas.fin, motif, regles};
        // The receiver is set before the computation, which calls it as the text is produced. It
        // appends a copy of each piece and returns true to ask for more.
        enFlux.EcrireVers([&](std::string_view texte) {
            flux += texte;
            ++morceaux;
            return true;
        });
        enFlux.CalculerPeriode();
        // Compared with the form that ends every line, the last included.
        EXPECT_EQ(flux, entier.LeRapport().TexteAvecFins()) << cas.motif;
        EXPECT_EQ(enFlux.NbJoursTotal(), entier.NbJoursTotal());
        // The line count still covers the whole report, even though its text has been handed over.
        EXPECT_EQ(enFlux.LeRapport().NbLignes(), entier.LeRapport().NbLignes());
        // Handed over in pieces, not held whole.
        if (flux.size() > 200'000) {
            EXPECT_GT(morceaux, 1U);
        }
    }
}

// The whole calendar would need several pieces, so a single call shows that a false return ends
// the handing over. The computation itself still returns, and the failure is read from the report
// afterwards.
TEST(RapportFlux, StopsAtTheFirstFailedHandOver) {
    int appels = 0;
    CompteurJours compteur{EncodeDate(1, 1, 1), EncodeDate(9999, 12, 31)};
    compteur.EcrireVers([&appels](std::string_view) {
        ++appels;
        return false;
    });
    compteur.CalculerPeriode();
    EXPECT_TRUE(compteur.LeRapport().EnEchec());
    EXPECT_EQ(appels, 1);
}

}  // namespace
}  // namespace ouvrables
