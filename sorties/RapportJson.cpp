/*
 * Streams a period's summary as one JSON object. Debut opens the object and its array of years,
 * FinAnnee adds one year, and Fin closes the array and adds the total. They must run in that
 * order, as each writes only its share of the brackets.
 */
#include "sorties/RapportJson.h"

#include "sorties/Json.h"

namespace ouvrables {

void RapportJson::Debut(const Periode& periode) {
    flux_.Ajouter("{\"debut\":\"", DateEcrite{iso_, periode.debut}, "\",\"fin\":\"",
                  DateEcrite{iso_, periode.fin}, "\",\"regles\":");
    EcrireReglesJson(flux_, periode.regles, iso_);
    flux_.Ajouter(",\"annees\":[");
    premiereAnnee_ = true;
}

void RapportJson::FinAnnee(const ResumeAnnee& annee) {
    // The separator is written before a year, since the writer cannot know which year is the last.
    flux_.Ajouter(premiereAnnee_ ? "\n" : ",\n", "{\"annee\":", annee.annee,
                  ",\"premier_dimanche\":\"", DateEcrite{iso_, annee.premierDimanche},
                  "\",\"dimanches\":", annee.Jours(std::chrono::Sunday),
                  ",\"samedis\":", annee.Jours(std::chrono::Saturday), ",\"feries\":[");
    premiereAnnee_ = false;
    for (std::size_t i = 0; i < annee.feries.size(); ++i) {
        if (i > 0) flux_.Ajouter(",");
        const FerieDate& ferie = annee.feries[i].ferie;
        EcrireFerieJson(flux_, ferie.date, ferie.Cle(), ferie.Nom(), annee.feries[i].ouvre, iso_);
    }
    flux_.Ajouter("],\"jours\":", annee.jours, "}");
}

void RapportJson::Fin(std::int32_t total) {
    flux_.Ajouter("\n],\"total\":", total, "}\n");
    // Sends the last piece, which is usually below the threshold; EnEchec tells whether it went
    // through.
    flux_.Vider();
}

}  // namespace ouvrables
