/*
 * Writes the holidays of a range of years as text, CSV, JSON or iCalendar. One shared loop asks
 * the public library for each year's holidays and hands them one by one to the format's own
 * lambda, which appends to a stream. The formats differ only in that lambda and in what they write
 * before and after the loop. A failed hand-over stops the loop at the next year and comes back as
 * false from the final call.
 */
#include "sorties/FeriesDe.h"

#include <stdexcept>
#include <string>

#include "programmes/ReglesPubliques.h"
#include "sorties/CalendrierIcs.h"
#include "sorties/Csv.h"
#include "sorties/FluxTexte.h"
#include "sorties/Json.h"

namespace ouvrables {

namespace {

// The key and name are views, so a callback uses them before it returns and keeps none.
struct FerieLu {
    Date date;
    std::string_view cle;
    std::string_view nom;
};

// Calls `ecrire(ferie, ouvre)` for each holiday of the range, in order, until
// `enEchec()` holds. The holidays are the library's.
template <class Ecrire, class EnEchec>
void PourChaqueFerie(PlageAnnees plage, const Regles& regles, Ecrire ecrire, EnEchec enEchec) {
    // Converted once for the whole range, since it writes the rules as text and reads them back.
    const jours_ouvrables::Regles publiques = ReglesPubliques(regles);
    // The failure test runs between years, not between holidays: the rest of a failed year still
    // reaches `ecrire`, whose stream then ignores it.
    for (int a = plage.premiere; a <= plage.derniere && !enEchec(); ++a) {
        // The range holds years 1 to 9999, whose holidays the library gives.
        const auto feries = publiques.Feries(a);
        if (!feries) throw std::logic_error(feries.Message());
        for (const jours_ouvrables::Ferie& f : *feries) {
            const FerieLu ferie{DepuisDatePublique(f.date), f.cle, f.nom};
            // Depends on the weekday alone: in a Monday to Saturday week, a holiday on a Monday
            // gives true and one on a Sunday false.
            ecrire(ferie, regles.JourTravaille(std::chrono::weekday{ferie.date}));
        }
    }
}

}  // namespace

bool EcrireFeriesTexte(PlageAnnees plage, const Regles& regles, const MotifDate& motif,
                       Ecoulement sortie) {
    FluxTexte flux{std::move(sortie)};
    PourChaqueFerie(
        plage, regles,
        [&](const FerieLu& ferie, bool) {
            flux.Ajouter(DateEcrite{motif, ferie.date}, " ", ferie.nom, "\n");
        },
        [&] { return flux.EnEchec(); });
    // Sends what is left below the threshold. A failure from an earlier piece is remembered, so it
    // gives false here too.
    return flux.Vider();
}

bool EcrireFeriesCsv(PlageAnnees plage, const Regles& regles, const MotifDate& motif,
                     Ecoulement sortie) {
    FluxTexte flux{std::move(sortie)};
    // One buffer for all the dates, resized by EcrireDateCsv at each row.
    std::string date;
    flux.Ajouter("date;cle;nom;ouvre\n");
    PourChaqueFerie(
        plage, regles,
        [&](const FerieLu& ferie, bool ouvre) {
            EcrireDateCsv(flux, motif, ferie.date, date);
            flux.Ajouter(kSeparateurCsv);
            EcrireChampCsv(flux, ferie.cle);
            flux.Ajouter(kSeparateurCsv);
            EcrireChampCsv(flux, ferie.nom);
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
        [&](const FerieLu& ferie, bool ouvre) {
            // The comma goes before each holiday but the first, so none trails. A range without
            // holidays still closes as a valid empty array.
            flux.Ajouter(premier ? "\n" : ",\n");
            EcrireFerieJson(flux, ferie.date, ferie.cle, ferie.nom, ouvre, iso);
            premier = false;
        },
        [&] { return flux.EnEchec(); });
    flux.Ajouter("\n]}\n");
    return flux.Vider();
}

bool EcrireFeriesIcs(PlageAnnees plage, const Regles& regles, Ecoulement sortie) {
    // The constructor writes the calendar's header and Finir its end, so both are present even
    // when no event comes between.
    CalendrierIcs calendrier{std::move(sortie)};
    PourChaqueFerie(
        plage, regles,
        [&](const FerieLu& ferie, bool) { calendrier.Ajouter(ferie.date, ferie.cle, ferie.nom); },
        [&] { return calendrier.EnEchec(); });
    return calendrier.Finir();
}

}  // namespace ouvrables
