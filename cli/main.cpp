// Report tool: prints the working-day report of a period, or its total.
#include <cstdio>
#include <string>
#include <vector>

#include "ArgumentsRapport.h"
#include "CompteurJours.h"

namespace {

bool EcrireSortie(std::string_view texte) {
    const bool ecrit = std::fwrite(texte.data(), 1, texte.size(), stdout) == texte.size();
    return std::fflush(stdout) == 0 && ecrit;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace ouvrables;
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const ResultatArguments lu = LireArguments(arguments);
    if (const auto* erreur = std::get_if<ErreurArguments>(&lu)) {
        std::fprintf(stderr, "jours-ouvrables-rapport : %s\n", erreur->message.c_str());
        return 2;
    }
    const ArgumentsRapport& args = std::get<ArgumentsRapport>(lu);
    bool ecrit = true;
    switch (args.action) {
        case ArgumentsRapport::Action::Aide:
            ecrit = EcrireSortie(TexteAide());
            break;
        case ArgumentsRapport::Action::Version:
            ecrit = EcrireSortie(TexteVersion());
            break;
        case ArgumentsRapport::Action::Total:
            ecrit = EcrireSortie(Decimal(NombreJoursOuvrables(args.debut, args.fin)) + "\n");
            break;
        case ArgumentsRapport::Action::Rapport: {
            CompteurJours compteur{args.debut, args.fin, args.motif};
            compteur.CalculerPeriode();
            ecrit = EcrireSortie(compteur.LeRapport().TexteAvecFins());
            break;
        }
    }
    if (!ecrit) {
        std::fprintf(stderr, "jours-ouvrables-rapport : écriture de la sortie impossible\n");
        return 1;
    }
    return 0;
}
