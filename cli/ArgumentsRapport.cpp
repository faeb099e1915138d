/*
 * Turns the command-line arguments into one ArgumentsRapport, or into the message of a refusal.
 * LireArguments makes a single pass from left to right, which sorts operands from options and
 * gathers both in a Lecture; Combiner then decides what they mean together, so most options may
 * come in any order. Errors travel as return values, as one side of a variant or as an optional
 * that is empty on success, and the first one ends the reading. A badly written option value is
 * therefore reported before a bad combination.
 */
#include "cli/ArgumentsRapport.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "cli/ColonnesLot.h"
#include "cli/Encodage.h"
#include "cli/NomsRegles.h"
#include "cli/Options.h"
#include "core/LectureRegles.h"
#include "core/Unicode.h"
#include "core/Utf8.h"

namespace ouvrables {

namespace {

// Closes the refusals about missing or surplus dates, where the caller may have meant another form
// of the command.
constexpr std::string_view kUsage =
    "usage : jours-ouvrables-rapport [OPTIONS] DEBUT FIN, ou --ajouter N DATE, "
    "ou --feries-de ANNEE, ou --lot (voir --help)";

ErreurArguments Erreur(std::string message) {
    return ErreurArguments{std::move(message)};
}

// For lists whose elements convert to string_view. The separator is written only once the list
// holds something, so no elements give an empty string and two give "a, b".
template <class Liste>
std::string Virgules(const Liste& textes) {
    std::string liste;
    for (const std::string_view texte : textes) {
        if (!liste.empty()) liste += ", ";
        liste += texte;
    }
    return liste;
}

// More specialised than the template above, so overload resolution picks it for an array of
// NomRegle, whose elements carry their text in a field.
template <std::size_t N>
std::string Virgules(const std::array<NomRegle, N>& noms) {
    std::string liste;
    for (const NomRegle& nom : noms) {
        if (!liste.empty()) liste += ", ";
        liste += nom.texte;
    }
    return liste;
}

// "texte, csv ou json": the formats a period's report takes.
std::string ValeursPeriode() {
    std::vector<std::string_view> formats;
    for (const Format& f : kFormats)
        if (f.periode) formats.push_back(f.texte);
    std::string liste;
    for (std::size_t i = 0; i < formats.size(); ++i) {
        // With three formats, i = 1 writes ", " and i = 2, the last, writes " ou "; a single
        // format gets no separator.
        if (i > 0) liste += i + 1 == formats.size() ? " ou " : ", ";
        liste += formats[i];
    }
    return liste;
}

}  // namespace

// Keeps the wording of the core's reader and only changes the error's type, so that the callers
// here have a single kind of refusal to pass on.
std::variant<Date, ErreurArguments> LireDateIso(std::string_view texte) {
    auto lue = LireDateTexte(texte);
    if (auto* erreur = std::get_if<ErreurRegles>(&lue)) return Erreur(std::move(erreur->message));
    return std::get<Date>(lue);
}

std::string EcrireDateIso(Date date) {
    return MotifDate::Iso().Texte(date);
}

// Tells a number that is too large from a text that is no number, as each needs its own advice.
// The limits appear here only as words in a message: LireNombreDeJours applies them, so the two
// must change together.
std::variant<std::int32_t, ErreurArguments> LireDecalage(std::string_view texte) {
    const DecalageLu lu = LireNombreDeJours(texte);
    switch (lu.refus) {
        case RefusNombre::Aucun:
            return lu.valeur;
        case RefusNombre::HorsLimites:
            return Erreur("nombre de jours hors limites " + Cite(texte) +
                          " : N va de -4000000 à 4000000");
        case RefusNombre::MalEcrit:
            break;
    }
    return Erreur("nombre de jours mal écrit " + Cite(texte) +
                  " : attendu un entier, par exemple 10 ou -10");
}

namespace {

// Reads one end of a range, so a refusal quotes only that end and not the whole text after
// --feries-de.
std::variant<Annee, ErreurArguments> LireAnnee(std::string_view texte) {
    const AnneeLue lue = LireAnneeSeule(texte);
    switch (lue.refus) {
        case RefusNombre::Aucun:
            return lue.annee;
        case RefusNombre::HorsLimites:
            return Erreur("année hors limites " + Cite(texte) + " : années acceptées de 1 à 9999");
        case RefusNombre::MalEcrit:
            break;
    }
    return Erreur("année mal écrite " + Cite(texte) +
                  " : --feries-de attend une année de 1 à 9999 ou une plage ANNEE:ANNEE, "
                  "par exemple 2024 ou 2025:2026");
}

// ANNEE, or ANNEE:ANNEE with the first not after the second.
std::variant<PlageAnnees, ErreurArguments> LirePlage(std::string_view texte) {
    // Without a colon, find returns npos and substr(0, npos) is the whole text, so "2024" and the
    // first half of "2025:2026" are read by the same line.
    const std::size_t deuxPoints = texte.find(':');
    auto premiere = LireAnnee(texte.substr(0, deuxPoints));
    if (auto* erreur = std::get_if<ErreurArguments>(&premiere)) return std::move(*erreur);
    // A single year becomes a range whose two ends are equal.
    if (deuxPoints == std::string_view::npos)
        return PlageAnnees{std::get<Annee>(premiere), std::get<Annee>(premiere)};
    auto derniere = LireAnnee(texte.substr(deuxPoints + 1));
    if (auto* erreur = std::get_if<ErreurArguments>(&derniere)) return std::move(*erreur);
    // Equal ends pass, so 2025:2025 means the same as 2025.
    if (std::get<Annee>(derniere) < std::get<Annee>(premiere))
        return Erreur("plage d'années à l'envers " + Cite(texte) +
                      " : la première année vient avant la seconde, par exemple 2025:2026");
    return PlageAnnees{std::get<Annee>(premiere), std::get<Annee>(derniere)};
}

// The text of a value that goes into the output: a line feed, a line
// separator or another invisible character would break its one line per line
// or hide in it; invalid UTF-8 would break its encoding. `quoi` names it.
std::optional<ErreurArguments> VerifierTexte(std::string_view texte, std::string_view quoi) {
    // Checked before the loop, which decodes character by character and steps by the length it is
    // given, so that LireUtf8 meets only well-formed text.
    if (!EstUtf8(texte))
        return Erreur(std::string(quoi) + " refusé " + Cite(texte) +
                      " : il doit être écrit en UTF-8 valide");
    for (std::string_view reste = texte; !reste.empty();) {
        const CaractereUtf8 c = LireUtf8(reste);
        if (EstInvisible(c.point))
            return Erreur(
                std::string(quoi) + " refusé " + Cite(texte) +
                " : il ne peut pas contenir de caractère de contrôle "
                "(saut de ligne, tabulation, séparateur de ligne, marque de direction...)");
        // The length is in bytes: "é" moves the view on by 2.
        reste.remove_prefix(c.longueur);
    }
    return std::nullopt;
}

// The pattern of --format or --format-entree (`option`), which reads a date
// back too when `relu`.
std::variant<MotifDate, ErreurArguments> LireUnMotif(std::string_view motif,
                                                     std::string_view option, bool relu) {
    // Comes before the pattern is parsed, so that an invisible character is reported as such and
    // not as a fault of the tokens.
    if (auto erreur = VerifierTexte(motif, "motif de date")) return std::move(*erreur);
    MotifLu lu = MotifDate::Lire(motif);
    switch (lu.refus) {
        case RefusMotif::Aucun:
            break;
        case RefusMotif::Vide:
            return Erreur("motif de date vide : " + std::string(option) +
                          " attend un motif non vide, "
                          "par exemple dd/MM/yyyy (jetons d, dd, M, MM, yy, yyyy)");
        case RefusMotif::SansDate:
            return Erreur("motif de date refusé " + Cite(motif) +
                          " : il n'écrit ni jour, ni mois, ni année ; " + std::string(option) +
                          " attend au moins "
                          "un des jetons d, dd, M, MM, yy, yyyy hors des apostrophes, "
                          "par exemple dd/MM/yyyy");
    }
    // Both refusals have returned above, so there is a pattern to look at here. Only a pattern
    // that must read dates back needs day, month and full year; one that just writes them may
    // leave some out.
    if (relu && !lu->LitUneDate())
        return Erreur("motif de date refusé " + Cite(motif) + " : " + std::string(option) +
                      " lit le jour (d ou dd), le mois (M ou MM) et l'année (yyyy), chacun une "
                      "fois, par exemple dd/MM/yyyy");
    return *std::move(lu);
}

std::optional<ErreurArguments> LireMotif(std::string_view motif, ArgumentsRapport& resultat) {
    auto lu = LireUnMotif(motif, "--format", false);
    if (auto* erreur = std::get_if<ErreurArguments>(&lu)) return std::move(*erreur);
    resultat.motif = std::get<MotifDate>(std::move(lu));
    // Lets VerifierLot tell a pattern the user gave from the default one, which it does not test.
    resultat.motifDonne = true;
    return std::nullopt;
}

// What the pass gathers; how it combines is decided after it.
struct Lecture {
    // Filled in place during the pass, then moved out by whichever function settles the action;
    // the Lecture is not to be used after that.
    ArgumentsRapport resultat;
    // The views here and below point into the caller's arguments, which must outlive the Lecture.
    std::vector<std::string_view> operandes;
    std::optional<std::size_t> ajouter;  // --ajouter: the number of operands before it
    std::vector<CleFerie> sans;
    // Runs parallel to `sans`: the entry at the same index is the key as it was typed, handed to
    // RetirerCle along with the key.
    std::vector<std::string_view> textesSans;
    std::optional<std::string_view> annee;  // --feries-de
    std::optional<FormatSortie> sortie;
    std::optional<Regles> regles;           // --regles
    std::vector<std::string_view> parties;  // the other options of the rules given
    bool total = false;
    bool lot = false;
    std::optional<std::string_view> optionLot;  // the first option of --lot only
    // Two flags and not one state, so that giving both options can be noticed after the pass.
    bool entete = false;
    bool sansEntete = false;
    bool fini = false;  // --help, --version or --valeurs: nothing more is read
};

// A part of the rules read by the core's reader, which words its refusals as
// the options' own; the value goes to `ranger`.
template <class T, class Fonction>
std::optional<ErreurArguments> Ranger(LuOuErreur<T> lu, Fonction&& ranger) {
    if (auto* erreur = std::get_if<ErreurRegles>(&lu)) return Erreur(std::move(erreur->message));
    // Reached only when the value was read, so a refused value leaves the Lecture untouched.
    ranger(std::get<T>(lu));
    return std::nullopt;
}

std::optional<ErreurArguments> LireFormat(std::string_view valeur, Lecture& lecture) {
    const auto format = FormatParTexte(valeur);
    if (!format)
        return Erreur("format de sortie inconnu " + Cite(valeur) + " : --sortie attend " +
                      ValeurAttendue(*OptionNommee("--sortie")));
    // A repeated --sortie replaces the earlier one. Whether the format suits the action is left to
    // VerifierSortie, since the action is not known yet.
    lecture.sortie = *format;
    return std::nullopt;
}

std::optional<ErreurArguments> LireValeurs(std::string_view valeur, Lecture& lecture) {
    if (!ValeursDe(valeur))
        return Erreur("valeurs inconnues " + Cite(valeur) + " : --valeurs attend " +
                      Virgules(ValeursProposees(Propositions::Options)));
    lecture.resultat.action = ArgumentsRapport::Action::Valeurs;
    lecture.resultat.valeursDe = valeur;
    // Stops the pass, so the arguments that follow are not looked at, even wrong ones.
    lecture.fini = true;
    return std::nullopt;
}

std::optional<ErreurArguments> LireOptionLot(const Option& option, std::string_view valeur,
                                             Lecture& lecture) {
    OptionsLot& lot = lecture.resultat.lot;
    // Kept only so that Combiner can name the culprit when --lot turns out to be absent.
    if (!lecture.optionLot) lecture.optionLot = option.nom;
    switch (option.id) {
        case IdOption::Colonnes: {
            auto colonnes = LireColonnes(valeur);
            if (auto* raison = std::get_if<std::string>(&colonnes)) return Erreur(*raison);
            lot.colonnes = std::get<std::array<ColonneLot, 2>>(colonnes);
            break;
        }
        case IdOption::FormatEntree: {
            auto motif = LireUnMotif(valeur, "--format-entree", true);
            if (auto* erreur = std::get_if<ErreurArguments>(&motif)) return std::move(*erreur);
            lot.motifEntree = std::get<MotifDate>(std::move(motif));
            lot.texteMotifEntree = valeur;
            break;
        }
        case IdOption::Encodage: {
            // Held in a local so that begin, end and the iterator found all belong to the same
            // container.
            const auto noms = NomsEncodages();
            const auto trouve = std::find(noms.begin(), noms.end(), valeur);
            if (trouve == noms.end())
                return Erreur("encodage inconnu " + Cite(valeur) + " : --encodage attend " +
                              ValeurAttendue(option));
            // Relies on the order of NomsEncodages: the first name is UTF-8 and whatever else was
            // found is taken for Windows-1252. A third encoding or another order needs a change
            // here.
            lot.encodage = trouve == noms.begin() ? EncodageLot::Utf8 : EncodageLot::Cp1252;
            break;
        }
        case IdOption::Entete:
            lecture.entete = true;
            break;
        case IdOption::SansEntete:
            lecture.sansEntete = true;
            break;
        // LireOption sends just six ids here and five have their own case. A new batch option
        // without one would be taken for a column name.
        default:  // IdOption::NomColonne
            // Tested apart because the character loop of VerifierTexte has nothing to refuse in an
            // empty text.
            if (valeur.empty())
                return Erreur("nom de colonne vide : --nom-colonne attend " +
                              ValeurAttendue(option));
            if (auto erreur = VerifierTexte(valeur, "nom de colonne")) return erreur;
            lot.nomColonne = std::string(valeur);
            break;
    }
    return std::nullopt;
}

// An option and, when it takes one, its value.
std::optional<ErreurArguments> LireOption(const Option& option, std::string_view valeur,
                                          Lecture& lecture) {
    using Action = ArgumentsRapport::Action;
    ArgumentsRapport& r = lecture.resultat;
    switch (option.id) {
        case IdOption::Format:
            return LireMotif(valeur, r);
        case IdOption::Semaine:
            // The name is noted beside the value because --regles refuses the company of these
            // options, and its message quotes the first of them.
            lecture.parties.push_back(option.nom);
            return Ranger(LireSemaineRegle(valeur, Source::Option),
                          [&r](Semaine semaine) { r.regles.semaine = semaine; });
        case IdOption::Feries:
            lecture.parties.push_back(option.nom);
            return Ranger(LireEnsembleRegle(valeur, Source::Option),
                          [&r](EnsembleFeries ensemble) { r.regles.feries = ensemble; });
        case IdOption::Ferie:
            lecture.parties.push_back(option.nom);
            return Ranger(LireJourAjouteRegle(valeur, Source::Option), [&r](JourAjoute jour) {
                auto& ajoutes = r.regles.ajoutes;
                // The same day given twice is stored once, so repeating --ferie 12-24 changes
                // nothing.
                if (std::find(ajoutes.begin(), ajoutes.end(), jour) == ajoutes.end())
                    ajoutes.push_back(jour);
            });
        case IdOption::Sans:
            lecture.parties.push_back(option.nom);
            // Only set aside for now: the key must be checked against the chosen set, and --feries
            // may still come after --sans.
            return Ranger(LireCleRegle(valeur), [&lecture, valeur](CleFerie cle) {
                lecture.sans.push_back(cle);
                lecture.textesSans.push_back(valeur);
            });
        case IdOption::Regles:
            return Ranger(LireRegles(valeur),
                          [&lecture](Regles regles) { lecture.regles = std::move(regles); });
        case IdOption::FeriesDe:
            lecture.annee = valeur;
            break;
        case IdOption::Sortie:
            return LireFormat(valeur, lecture);
        case IdOption::Valeurs:
            return LireValeurs(valeur, lecture);
        case IdOption::Total:
            lecture.total = true;
            break;
        case IdOption::Lot:
            lecture.lot = true;
            break;
        case IdOption::Colonnes:
        case IdOption::FormatEntree:
        case IdOption::Encodage:
        case IdOption::Entete:
        case IdOption::SansEntete:
        case IdOption::NomColonne:
            return LireOptionLot(option, valeur, lecture);
        case IdOption::Ajouter:
            // The first --ajouter fixes the position; a repeated one does not move it.
            if (!lecture.ajouter) lecture.ajouter = lecture.operandes.size();
            break;
        case IdOption::Aide:
        case IdOption::Version:
            r.action = option.id == IdOption::Aide ? Action::Aide : Action::Version;
            lecture.fini = true;
            break;
    }
    return std::nullopt;
}

// A dash followed by a digit is an operand, so that "-10" can be the N of --ajouter. A lone "-"
// and an empty argument are operands too, while "--" is not and is handled by LireArguments.
bool EstOperande(std::string_view argument) {
    return argument == "-" || !argument.starts_with('-') ||
           (argument.size() > 1 && argument[1] >= '0' && argument[1] <= '9');
}

// The option at arguments[i], with its value (moving i on to it when it is
// the next argument).
std::optional<ErreurArguments> LireUneOption(std::span<const std::string_view> arguments,
                                             std::size_t& i, Lecture& lecture) {
    const std::string_view argument = arguments[i];
    // Without "=", npos makes the name below the whole argument.
    const std::size_t egal = argument.find('=');
    const std::string_view nom = argument.substr(0, egal);
    const Option* option = OptionNommee(nom);
    // A flag written with a value, such as --total=1, gets the same refusal as an unknown name,
    // with the argument quoted whole.
    if (option == nullptr || (!option->aValeur && egal != std::string_view::npos))
        return Erreur("option inconnue " + Cite(argument) + " : options acceptées " +
                      ListeOptions());
    std::string_view valeur;
    if (option->aValeur) {
        if (egal != std::string_view::npos) {
            // Cut at the first "=" only, so the value may itself contain one; it may also be
            // empty, as in "--format=".
            valeur = argument.substr(egal + 1);
        } else if (i + 1 < arguments.size()) {
            // The next argument is taken whatever it looks like, even with a leading dash. Moving
            // the caller's index keeps the loop from reading it a second time.
            valeur = arguments[++i];
        } else {
            return Erreur(std::string(nom) + " attend " + ValeurAttendue(*option));
        }
    }
    return LireOption(*option, valeur, lecture);
}

// Every key of --sans must name a holiday of the chosen set. --regles holds
// the rules whole: no other option of the rules goes with it.
std::optional<ErreurArguments> ReglesDeLaLecture(Lecture& lecture) {
    Regles& regles = lecture.resultat.regles;
    if (lecture.regles) {
        if (!lecture.parties.empty())
            return Erreur("--regles ne se combine pas avec " +
                          std::string(lecture.parties.front()) +
                          " : la semaine, l'ensemble et les jours ajoutés ou retirés s'écrivent "
                          "dans le texte des règles, par exemple --regles "
                          "'lun-ven;legaux;-lundi-de-pentecote;+12-24'");
        // Replaces the rules as a whole, which loses nothing because no other option of the rules
        // was given.
        regles = std::move(*lecture.regles);
        return std::nullopt;
    }
    // The set and the added days are final by now. Each key is removed from rules already changed
    // by the keys before it, and the first refusal stops the loop.
    for (std::size_t k = 0; k < lecture.sans.size(); ++k) {
        auto retire = RetirerCle(lecture.sans[k], lecture.textesSans[k], regles);
        if (auto* erreur = std::get_if<ErreurRegles>(&retire))
            return Erreur(std::move(erreur->message));
    }
    return std::nullopt;
}

// What an action that takes no dates refuses beside it.
std::optional<ErreurArguments> Seul(std::string_view option, const Lecture& lecture,
                                    std::optional<std::string_view> enTrop, bool avecFeriesDe) {
    // `enTrop` is the first operand the action has no use for, if there is one. The order of these
    // tests decides which message is shown when several apply.
    if (enTrop)
        return Erreur(std::string(option) + " ne se combine pas avec des dates DEBUT FIN : " +
                      Cite(*enTrop) + " est en trop");
    if (lecture.total) return Erreur(std::string(option) + " ne se combine pas avec --total");
    // --feries-de passes false here, as its own year is set and would make it refuse itself.
    if (avecFeriesDe && lecture.annee)
        return Erreur(std::string(option) + " ne se combine pas avec --feries-de");
    return std::nullopt;
}

std::optional<std::string_view> Premier(const std::vector<std::string_view>& operandes) {
    if (operandes.empty()) return std::nullopt;
    return operandes.front();
}

// How the options of a batch combine, once all are read.
std::optional<ErreurArguments> VerifierLot(Lecture& lecture) {
    OptionsLot& lot = lecture.resultat.lot;
    if (lecture.entete && lecture.sansEntete)
        return Erreur("--entete ne se combine pas avec --sans-entete");
    // Past the test above at most one flag is set; with neither, the batch has to guess whether
    // there is a header.
    lot.entete = lecture.entete       ? EnteteLot::Oui
                 : lecture.sansEntete ? EnteteLot::Non
                                      : EnteteLot::Devinee;
    // A column number of 0 marks a column given by its name, which cannot be looked up when there
    // is no header.
    if (lecture.sansEntete && lot.colonnes &&
        (lot.colonnes->at(0).numero == 0 || lot.colonnes->at(1).numero == 0))
        return Erreur(
            "--colonnes nomme des colonnes de l'en-tête : il ne se combine pas avec "
            "--sans-entete (des colonnes sans en-tête se donnent par numéro, par exemple "
            "--colonnes 2,3)");
    if (lecture.sansEntete && lot.nomColonne)
        return Erreur("--nom-colonne ne se combine pas avec --sans-entete");
    // The column name and the date pattern are the user's own texts, so a character the encoding
    // lacks is refused here, before the batch starts.
    if (lot.encodage == EncodageLot::Cp1252) {
        if (lot.nomColonne && !EnCp1252(*lot.nomColonne))
            return Erreur("nom de colonne refusé " + Cite(*lot.nomColonne) +
                          " : --encodage cp1252 n'écrit que les caractères de Windows-1252");
        const ArgumentsRapport& r = lecture.resultat;
        // The pattern is tried out on one date. Any date would do, since the literal text of the
        // pattern is the same for each of them.
        if (r.motifDonne && !EnCp1252(r.motif.Texte(EncodeDate(2012, 12, 14))))
            return Erreur(
                "motif de date refusé : --encodage cp1252 n'écrit que les caractères "
                "de Windows-1252");
    }
    return std::nullopt;
}

// A batch takes no operands, so in "--lot --ajouter 10 2024-04-30" the 10 is reported as surplus.
ResultatArguments Lot(Lecture& lecture) {
    if (auto erreur = Seul("--lot", lecture, Premier(lecture.operandes), true))
        return std::move(*erreur);
    if (auto erreur = VerifierLot(lecture)) return std::move(*erreur);
    lecture.resultat.action = ArgumentsRapport::Action::Lot;
    // Beside --lot, --ajouter is a plain switch; the position recorded for it is not used.
    lecture.resultat.lot.ajouter = lecture.ajouter.has_value();
    return std::move(lecture.resultat);
}

// --ajouter N DATE: the two operands that follow it.
ResultatArguments Ajouter(Lecture& lecture) {
    const std::vector<std::string_view>& operandes = lecture.operandes;
    // Combiner calls this function only when --ajouter was given, so the optional holds a value.
    // In "--ajouter 10 2024-04-30" it is 0 and N is operand 0; in "2024-01-01 --ajouter 10" it is
    // 1, and two operands are fewer than the three needed.
    const std::size_t avant = *lecture.ajouter;
    if (operandes.size() < avant + 2)
        return Erreur(
            "--ajouter attend un nombre de jours N et une date AAAA-MM-JJ, "
            "par exemple --ajouter 10 2024-04-30");
    std::optional<std::string_view> enTrop;
    // An operand before --ajouter is reported first, then the third one after it. Both are found
    // before N and the date are read, so a surplus is reported ahead of a badly written value.
    if (avant > 0) enTrop = operandes.front();
    if (!enTrop && operandes.size() > avant + 2) enTrop = operandes[avant + 2];
    if (auto erreur = Seul("--ajouter", lecture, enTrop, true)) return std::move(*erreur);
    auto n = LireDecalage(operandes[avant]);
    if (auto* erreur = std::get_if<ErreurArguments>(&n)) return std::move(*erreur);
    auto date = LireDateIso(operandes[avant + 1]);
    if (auto* erreur = std::get_if<ErreurArguments>(&date)) return std::move(*erreur);
    ArgumentsRapport& r = lecture.resultat;
    r.action = ArgumentsRapport::Action::Ajouter;
    r.decalage = std::get<std::int32_t>(n);
    r.date = std::get<Date>(date);
    return std::move(r);
}

ResultatArguments FeriesDe(Lecture& lecture) {
    if (auto erreur = Seul("--feries-de", lecture, Premier(lecture.operandes), false))
        return std::move(*erreur);
    // The pass stored the text of the years unread, so a wrong year is reported only after the
    // combinations have been checked.
    auto plage = LirePlage(*lecture.annee);
    if (auto* erreur = std::get_if<ErreurArguments>(&plage)) return std::move(*erreur);
    lecture.resultat.action = ArgumentsRapport::Action::FeriesDe;
    lecture.resultat.annees = std::get<PlageAnnees>(plage);
    return std::move(lecture.resultat);
}

// DEBUT FIN, for the report or its total.
ResultatArguments Periode(Lecture& lecture) {
    const std::vector<std::string_view>& dates = lecture.operandes;
    ArgumentsRapport& r = lecture.resultat;
    // Without --total the action keeps the value an ArgumentsRapport starts with.
    if (lecture.total) r.action = ArgumentsRapport::Action::Total;
    if (dates.size() < 2)
        return Erreur(std::string(dates.empty() ? "il manque les dates DEBUT et FIN"
                                                : "il manque la date FIN") +
                      " (AAAA-MM-JJ) ; " + std::string(kUsage));
    // The third operand is the first surplus one, hence the one quoted.
    if (dates.size() > 2)
        return Erreur("argument en trop " + Cite(dates[2]) +
                      " : seules deux dates DEBUT et FIN sont acceptées ; " + std::string(kUsage));
    // The dates are read in the order given and not compared, so DEBUT may come after FIN in the
    // result.
    for (std::size_t k = 0; k < 2; ++k) {
        auto date = LireDateIso(dates[k]);
        if (auto* erreur = std::get_if<ErreurArguments>(&date)) return std::move(*erreur);
        (k == 0 ? r.debut : r.fin) = std::get<Date>(date);
    }
    return std::move(r);
}

// --sortie chooses the form of a report or of a list of holidays: a count,
// a deadline or a batch has one form only.
std::optional<ErreurArguments> VerifierSortie(Lecture& lecture) {
    if (!lecture.sortie) return std::nullopt;
    // Names the option that leaves no choice of form, or nothing. --feries-de is tested before
    // --total so that giving both draws the refusal of Seul, which names the real conflict.
    const std::string_view seul = lecture.lot       ? "--lot"
                                  : lecture.ajouter ? "--ajouter"
                                  : lecture.annee   ? std::string_view{}
                                  : lecture.total   ? "--total"
                                                    : std::string_view{};
    if (!seul.empty()) return Erreur("--sortie ne se combine pas avec " + std::string(seul));
    // Some formats exist for the list of holidays only, so without --feries-de the format must be
    // one marked for periods.
    if (!lecture.annee && !FormatDe(*lecture.sortie).periode)
        return Erreur("--sortie " + std::string(FormatDe(*lecture.sortie).texte) +
                      " ne vaut que pour --feries-de : le rapport d'une période s'écrit en " +
                      ValeursPeriode());
    lecture.resultat.sortie = *lecture.sortie;
    return std::nullopt;
}

ResultatArguments Combiner(Lecture& lecture) {
    // Comes first so that --help, --version and --valeurs succeed even beside missing dates or
    // options that do not go together.
    if (lecture.fini) return std::move(lecture.resultat);
    if (auto erreur = ReglesDeLaLecture(lecture)) return std::move(*erreur);
    if (auto erreur = VerifierSortie(lecture)) return std::move(*erreur);
    // Tested before the two lines below, since --lot makes its own options valid and may be joined
    // by --ajouter.
    if (lecture.lot) return Lot(lecture);
    if (lecture.optionLot)
        return Erreur(std::string(*lecture.optionLot) + " ne vaut qu'avec --lot");
    if (lecture.ajouter) return Ajouter(lecture);
    if (lecture.annee) return FeriesDe(lecture);
    return Periode(lecture);
}

}  // namespace

// Reads each element from index 0, so the caller must leave out the program's name.
ResultatArguments LireArguments(std::span<const std::string_view> arguments) {
    Lecture lecture;
    bool finOptions = false;
    for (std::size_t i = 0; i < arguments.size() && !lecture.fini; ++i) {
        const std::string_view argument = arguments[i];
        // After "--" each argument is an operand, even one that looks like an option or a second
        // "--".
        if (finOptions || EstOperande(argument)) {
            lecture.operandes.push_back(argument);
        } else if (argument == "--") {
            finOptions = true;
        } else if (auto erreur = LireUneOption(arguments, i, lecture)) {
            return std::move(*erreur);
        }
    }
    return Combiner(lecture);
}

std::string_view TexteVersion() {
    // The macro must expand to a string literal, which the compiler joins to its neighbours; the
    // view then points to static storage and stays valid.
    return "jours-ouvrables-rapport " JOURS_OUVRABLES_VERSION "\n";
}

}  // namespace ouvrables
