#include "cli/OutilRapport.h"

#include <string>

#include "cli/ArgumentsRapport.h"
#include "core/CompteurJours.h"

namespace ouvrables {

namespace {

constexpr std::string_view kNom = "jours-ouvrables-rapport : ";

}  // namespace

int ExecuterOutil(std::span<const std::string_view> arguments, const Ecrivain& sortie,
                  const Ecrivain& erreur) {
    const ResultatArguments lu = LireArguments(arguments);
    if (const auto* refus = std::get_if<ErreurArguments>(&lu)) {
        erreur(std::string(kNom) + refus->message + "\n");
        return 2;
    }
    const ArgumentsRapport& args = std::get<ArgumentsRapport>(lu);
    bool ecrit = true;
    switch (args.action) {
        case ArgumentsRapport::Action::Aide:
            ecrit = sortie(TexteAide());
            break;
        case ArgumentsRapport::Action::Version:
            ecrit = sortie(TexteVersion());
            break;
        case ArgumentsRapport::Action::Total:
            ecrit = sortie(Decimal(NombreJoursOuvrables(args.debut, args.fin)) + "\n");
            break;
        case ArgumentsRapport::Action::Rapport: {
            CompteurJours compteur{args.debut, args.fin, args.motif};
            compteur.CalculerPeriode();
            ecrit = sortie(compteur.LeRapport().TexteAvecFins());
            break;
        }
    }
    if (!ecrit) {
        erreur(std::string(kNom) + "écriture de la sortie impossible\n");
        return 1;
    }
    return 0;
}

}  // namespace ouvrables
