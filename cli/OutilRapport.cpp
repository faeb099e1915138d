#include "cli/OutilRapport.h"

#include <new>
#include <string>
#include <vector>

#include "cli/ArgumentsRapport.h"
#include "cli/Lot.h"
#include "cli/Options.h"
#include "core/CalendrierOuvrable.h"
#include "core/CompteurJours.h"
#include "sorties/Formats.h"

namespace ouvrables {

std::string EcheanceHorsLimites(std::int32_t n, Date date) {
    return "l'échéance de " + Decimal(n) + " jours à partir du " + EcrireDateIso(date) + " tombe " +
           (n > 0 ? "après le 9999-12-31" : "avant le 0001-01-01") +
           " : les dates vont du 0001-01-01 au 9999-12-31";
}

bool Signaler(const Ecoulement& erreur, std::string_view texte) {
    std::string ligne{kPrefixeMessage};
    ligne += texte;
    ligne += '\n';
    return erreur(ligne);
}

namespace {

std::string TexteDate(const ArgumentsRapport& args, Date date) {
    return args.motifDonne ? args.motif.Texte(date) : EcrireDateIso(date);
}

// The pattern of dates in the machine-read forms and the holiday lists: the
// one given, or ISO.
MotifDate MotifOuIso(const ArgumentsRapport& args) {
    return args.motifDonne ? args.motif : MotifDate::Iso();
}

bool Rapport(const ArgumentsRapport& args, const Ecoulement& sortie) {
    CompteurJours compteur{args.debut, args.fin, args.motif, args.regles};
    if (args.sortie == FormatSortie::Texte) {
        compteur.EcrireVers(sortie);
        compteur.CalculerPeriode();
        return !compteur.LeRapport().EnEchec();
    }
    const auto forme = SortiePeriode(args.sortie, MotifOuIso(args), sortie);
    compteur.CalculerPeriode(*forme);
    return !forme->EnEchec();
}

int Executer(std::span<const std::string_view> arguments, const Ecoulement& sortie,
             const Ecoulement& erreur, const Lecteur& entree) {
    using Action = ArgumentsRapport::Action;
    const ResultatArguments lu = LireArguments(arguments);
    if (const auto* refus = std::get_if<ErreurArguments>(&lu)) {
        Signaler(erreur, refus->message);
        return 2;
    }
    const ArgumentsRapport& args = std::get<ArgumentsRapport>(lu);
    bool ecrit = true;
    switch (args.action) {
        case Action::Aide:
            ecrit = sortie(TexteAide());
            break;
        case Action::Version:
            ecrit = sortie(TexteVersion());
            break;
        case Action::Valeurs: {
            const auto valeurs = ValeursDe(args.valeursDe);
            std::string texte;
            for (const std::string_view mot : *valeurs) {
                texte += mot;
                texte += '\n';
            }
            ecrit = sortie(texte);
            break;
        }
        case Action::Total:
            ecrit = sortie(Decimal(NombreJoursOuvrables(args.debut, args.fin, args.regles)) + "\n");
            break;
        case Action::Ajouter: {
            const auto date = AjouterJoursOuvrables(args.decalage, args.date, args.regles);
            if (!date) {
                Signaler(erreur, EcheanceHorsLimites(args.decalage, args.date));
                return 2;
            }
            ecrit = sortie(TexteDate(args, *date) + "\n");
            break;
        }
        case Action::FeriesDe:
            ecrit = EcrireFeries(args.sortie, args.annees, args.regles, MotifOuIso(args), sortie);
            break;
        case Action::Lot: {
            // Without an input, the batch is empty.
            const Lecteur vide = [](char*, std::size_t) -> std::ptrdiff_t { return 0; };
            const CalendrierOuvrable calendrier =
                args.regles.ParDefaut() ? CalendrierParDefaut() : CalendrierOuvrable{args.regles};
            return ExecuterLot(calendrier, args.lot, args.motifDonne ? &args.motif : nullptr,
                               entree ? entree : vide, sortie, erreur);
        }
        case Action::Rapport:
            ecrit = Rapport(args, sortie);
            break;
    }
    if (!ecrit) {
        Signaler(erreur, "écriture de la sortie impossible");
        return 1;
    }
    return 0;
}

// Runs `executer`, ending in one line and exit status 1 when memory runs out.
template <class Fonction>
int SansManquerDeMemoire(const Ecoulement& erreur, Fonction&& executer) {
    try {
        return executer();
    } catch (const std::bad_alloc&) {
        // Literals: nothing more to allocate on the way out.
        erreur(kPrefixeMessage);
        erreur("mémoire insuffisante\n");
        return 1;
    }
}

}  // namespace

int ExecuterOutil(std::span<const std::string_view> arguments, const Ecoulement& sortie,
                  const Ecoulement& erreur, const Lecteur& entree) {
    return SansManquerDeMemoire(erreur,
                                [&] { return Executer(arguments, sortie, erreur, entree); });
}

int ExecuterProgramme(int argc, const char* const* argv, const Ecoulement& sortie,
                      const Ecoulement& erreur, const Lecteur& entree) {
    return SansManquerDeMemoire(erreur, [&] {
        const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
        return Executer(arguments, sortie, erreur, entree);
    });
}

}  // namespace ouvrables
