/*
 * Runs the report tool from its arguments to its exit status, with input, output and errors passed
 * in as functions. Both entry points wrap Executer in a guard against running out of memory.
 * Executer has the arguments read first, then carries out the single action they ask for, and most
 * actions leave in `ecrit` whether the output took their text. Refusals return 2, a failed write
 * returns 1, and a batch returns the status that ExecuterLot gives.
 */
#include "cli/OutilRapport.h"

#include <new>
#include <string>
#include <vector>

#include "cli/ArgumentsRapport.h"
#include "cli/Lot.h"
#include "cli/Options.h"
#include "core/CompteurJours.h"
#include "programmes/ReglesPubliques.h"
#include "sorties/Formats.h"

namespace ouvrables {

// Builds the whole line before handing it over, so that a message reaches `erreur` in a single
// call.
bool Signaler(const Ecoulement& erreur, std::string_view texte) {
    std::string ligne{kPrefixeMessage};
    ligne += texte;
    ligne += '\n';
    return erreur(ligne);
}

namespace {

// Tests `motifDonne` instead of using `motif` straight away, because a deadline is written in ISO
// form unless a pattern was given.
std::string TexteDate(const ArgumentsRapport& args, Date date) {
    return args.motifDonne ? args.motif.Texte(date) : EcrireDateIso(date);
}

// The pattern of dates in the machine-read forms and the holiday lists: the
// one given, or ISO.
MotifDate MotifOuIso(const ArgumentsRapport& args) {
    return args.motifDonne ? args.motif : MotifDate::Iso();
}

// Returns whether the output could be written. The text report uses `args.motif` as it stands,
// while the other forms go through MotifOuIso.
bool Rapport(const ArgumentsRapport& args, const Ecoulement& sortie) {
    CompteurJours compteur{args.debut, args.fin, args.motif, args.regles};
    if (args.sortie == FormatSortie::Texte) {
        // The destination is given before the period is computed, and the failure is read only
        // afterwards.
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
    // `args` refers into `lu`, which therefore has to live until the action is done.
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
            // An option with a free value, such as "format", has no words: `texte` stays empty and
            // the action still succeeds if `sortie` accepts it.
            for (const std::string_view mot : *valeurs) {
                texte += mot;
                texte += '\n';
            }
            ecrit = sortie(texte);
            break;
        }
        case Action::Total: {
            // The arguments hold dates of years 1 to 9999, which the library counts.
            const auto total =
                ReglesPubliques(args.regles)
                    .Compter(VersDatePublique(args.debut), VersDatePublique(args.fin));
            // A refusal by the library ends like refused arguments: its message goes to `erreur`,
            // nothing is written to `sortie`, and the status is 2.
            if (!total) {
                Signaler(erreur, total.Message());
                return 2;
            }
            ecrit = sortie(Decimal(*total) + "\n");
            break;
        }
        case Action::Ajouter: {
            const auto date =
                ReglesPubliques(args.regles).Ajouter(args.decalage, VersDatePublique(args.date));
            if (!date) {
                Signaler(erreur, date.Message());
                return 2;
            }
            ecrit = sortie(TexteDate(args, DepuisDatePublique(*date)) + "\n");
            break;
        }
        case Action::FeriesDe:
            ecrit = EcrireFeries(args.sortie, args.annees, args.regles, MotifOuIso(args), sortie);
            break;
        case Action::Lot: {
            // Without an input, the batch is empty.
            const Lecteur vide = [](char*, std::size_t) -> std::ptrdiff_t { return 0; };
            // Returns directly, so the batch's own status is kept and the write check at the end
            // is skipped. The null pattern stands for ISO dates.
            return ExecuterLot(ReglesPubliques(args.regles), args.lot,
                               args.motifDonne ? &args.motif : nullptr, entree ? entree : vide,
                               sortie, erreur);
        }
        case Action::Rapport:
            ecrit = Rapport(args, sortie);
            break;
    }
    // The one place where a failed write becomes a message and status 1, for the actions that
    // leave the switch by `break`.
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

// Expects the arguments without the program's name; ExecuterProgramme is the one that takes argc
// and argv.
int ExecuterOutil(std::span<const std::string_view> arguments, const Ecoulement& sortie,
                  const Ecoulement& erreur, const Lecteur& entree) {
    return SansManquerDeMemoire(erreur,
                                [&] { return Executer(arguments, sortie, erreur, entree); });
}

int ExecuterProgramme(int argc, const char* const* argv, const Ecoulement& sortie,
                      const Ecoulement& erreur, const Lecteur& entree) {
    return SansManquerDeMemoire(erreur, [&] {
        // The list is built inside the guarded call because it allocates too. With argc 3 it skips
        // argv[0] and holds two arguments; with argc 0 nothing is skipped and it is empty. The
        // views point into argv, whose strings must outlive the call.
        const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
        return Executer(arguments, sortie, erreur, entree);
    });
}

}  // namespace ouvrables
