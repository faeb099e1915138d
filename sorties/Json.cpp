#include "sorties/Json.h"

#include <nlohmann/json.hpp>

namespace ouvrables {

// The library's serializer escapes: over years 1 to 9999 (some 260,000 keys
// and names) it costs about 50 ms more than copying them, which no user notices.
std::string TexteJson(std::string_view texte) {
    return nlohmann::json(texte).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void EcrireReglesJson(FluxTexte& flux, const Regles& regles, const MotifDate& iso) {
    flux.Ajouter("{\"semaine\":", TexteJson(TexteSemaine(regles.semaine)),
                 ",\"feries\":", TexteJson(TexteEnsemble(regles.feries)), ",\"ajoutes\":[");
    // Any leap year holds every day of the year; only the month and day are written.
    const MotifDate moisJour = *MotifDate::Lire("MM-dd");
    for (std::size_t i = 0; i < regles.ajoutes.size(); ++i) {
        const JourAjoute& jour = regles.ajoutes[i];
        const Annee annee = jour.annee == 0 ? Annee{2000} : jour.annee;
        const Date date{std::chrono::year{annee} / jour.jour};
        flux.Ajouter(i == 0 ? "\"" : ",\"", DateEcrite{jour.annee == 0 ? moisJour : iso, date},
                     "\"");
    }
    flux.Ajouter("],\"sans\":[");
    bool premiere = true;
    for (const Ferie& ferie : kFeries) {
        if (!regles.Sans(ferie.cle)) continue;
        flux.Ajouter(premiere ? "" : ",", TexteJson(ferie.texte));
        premiere = false;
    }
    flux.Ajouter("]}");
}

void EcrireFerieJson(FluxTexte& flux, Date date, std::string_view cle, std::string_view nom,
                     bool ouvre, const MotifDate& iso) {
    // An ISO date holds digits and dashes only: nothing to escape.
    flux.Ajouter("{\"date\":\"", DateEcrite{iso, date}, "\",\"cle\":", TexteJson(cle),
                 ",\"nom\":", TexteJson(nom), ",\"ouvre\":", ouvre ? "true" : "false", "}");
}

}  // namespace ouvrables
