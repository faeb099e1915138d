#include "sorties/FeriesDe.h"

#include <string>
#include <vector>

#include "sorties/CalendrierIcs.h"
#include "sorties/Csv.h"
#include "sorties/FluxTexte.h"
#include "sorties/Json.h"

namespace ouvrables {

namespace {

// Calls `ecrire(ferie, ouvre)` for each holiday of the range, in order, until
// `enEchec()` holds.
template <class Ecrire, class EnEchec>
void PourChaqueFerie(PlageAnnees plage, const Regles& regles, Ecrire ecrire, EnEchec enEchec) {
    std::vector<FerieDate> feries;  // reused from year to year
    for (int a = plage.premiere; a <= plage.derniere && !enEchec(); ++a) {
        FeriesDeLAnnee(static_cast<Annee>(a), regles, feries);
        TrierParDate(feries);
        for (const FerieDate& ferie : feries)
            ecrire(ferie, regles.JourTravaille(std::chrono::weekday{ferie.date}));
    }
}

}  // namespace

bool EcrireFeriesTexte(PlageAnnees plage, const Regles& regles, const MotifDate& motif,
                       Ecoulement sortie) {
    FluxTexte flux{std::move(sortie)};
    PourChaqueFerie(
        plage, regles,
        [&](const FerieDate& ferie, bool) {
            flux.Ajouter(DateEcrite{motif, ferie.date}, " ", ferie.Nom(), "\n");
        },
        [&] { return flux.EnEchec(); });
    return flux.Vider();
}

bool EcrireFeriesCsv(PlageAnnees plage, const Regles& regles, const MotifDate& motif,
                     Ecoulement sortie) {
    FluxTexte flux{std::move(sortie)};
    std::string date;
    flux.Ajouter("date;cle;nom;ouvre\n");
    PourChaqueFerie(
        plage, regles,
        [&](const FerieDate& ferie, bool ouvre) {
            EcrireDateCsv(flux, motif, ferie.date, date);
            flux.Ajouter(kSeparateurCsv);
            EcrireChampCsv(flux, ferie.Cle());
            flux.Ajouter(kSeparateurCsv);
            EcrireChampCsv(flux, ferie.Nom());
            flux.Ajouter(kSeparateurCsv, ouvre ? "oui" : "non", "\n");
        },
        [&] { return flux.EnEchec(); });
    return flux.Vider();
}

bool EcrireFeriesJson(PlageAnnees plage, const Regles& regles, Ecoulement sortie) {
    FluxTexte flux{std::move(sortie)};
    const MotifDate iso = MotifDate::Iso();
    flux.Ajouter("{\"regles\":");
    EcrireReglesJson(flux, regles, iso);
    flux.Ajouter(",\"feries\":[");
    bool premier = true;
    PourChaqueFerie(
        plage, regles,
        [&](const FerieDate& ferie, bool ouvre) {
            flux.Ajouter(premier ? "\n" : ",\n");
            EcrireFerieJson(flux, ferie, ouvre, iso);
            premier = false;
        },
        [&] { return flux.EnEchec(); });
    flux.Ajouter("\n]}\n");
    return flux.Vider();
}

bool EcrireFeriesIcs(PlageAnnees plage, const Regles& regles, Ecoulement sortie) {
    CalendrierIcs calendrier{std::move(sortie)};
    PourChaqueFerie(
        plage, regles,
        [&](const FerieDate& ferie, bool) {
            calendrier.Ajouter(ferie.date, ferie.Cle(), ferie.Nom());
        },
        [&] { return calendrier.EnEchec(); });
    return calendrier.Finir();
}

}  // namespace ouvrables
