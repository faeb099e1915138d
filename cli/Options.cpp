/*
 * Holds the tool's command-line options in one constant table and derives from it the help text,
 * the list of options, the description of an expected value and the words for the completion. The
 * values listed with an option come from the tables of NomsRegles.h and Formats.h, and from the
 * encodings below. Help is built by appending to one string: TexteAide walks the rows in table
 * order, AideOption lays out one row, and Ligne and Paragraphe align and wrap its text by counted
 * columns. Nothing here changes after compilation, so the functions can be called in any order.
 */
#include "cli/Options.h"

#include <algorithm>

#include "cli/NomsRegles.h"
#include "sorties/Formats.h"

namespace ouvrables {

namespace {

using P = Propositions;

// The help, the messages and the completion read this table directly. The list of bare names below
// picks its rows by index, so a new encoding has to be added in both places.
constexpr std::array<NomRegle, 2> kEncodages{{
    {"utf-8", "UTF-8"},
    {"cp1252", "Windows-1252, celui des CSV de l'Excel français, qui lit aussi l'ISO-8859-1"},
}};

constexpr std::array<std::string_view, 2> kNomsEncodages{kEncodages[0].texte, kEncodages[1].texte};

// Recasts the rows of kFormats as NomRegle, the one row type that Joindre, AideValeurs and
// AjouterTextes accept. The size is taken from kFormats, so a format added there shows up in the
// help, the messages and the completion without a change here.
constexpr auto NomsFormats() {
    std::array<NomRegle, kFormats.size()> noms{};
    for (std::size_t i = 0; i < noms.size(); ++i) noms[i] = {kFormats[i].texte, kFormats[i].aide};
    return noms;
}

// In the order of --help and of the list of options.
constexpr std::array kOptions{
    Option{.id = IdOption::Format,
           .nom = "--format",
           .aValeur = true,
           .argument = "MOTIF",
           .attendu = "un motif, par exemple --format dd/MM/yyyy",
           .aide = "texte des dates écrites (défaut dd/MM/yyyy, ou AAAA-MM-JJ\n"
                   "pour --ajouter, --feries-de et --lot) ; jetons d, dd, M, MM,\n"
                   "yyyy (yy vaut yyyy), 'texte' littéral"},
    Option{.id = IdOption::Total, .nom = "--total", .aide = "n'écrit que le nombre total de jours"},
    Option{.id = IdOption::Semaine,
           .nom = "--semaine",
           .aValeur = true,
           .argument = "SEMAINE",
           .aide = "ou toute semaine : des jours lun mar mer jeu ven sam dim et\n"
                   "des intervalles dans l'ordre de la semaine, séparés par des\n"
                   "virgules, par exemple lun-jeu, mar-sam ou lun,mar,jeu,ven",
           .propositions = P::Semaines},
    Option{.id = IdOption::Feries,
           .nom = "--feries",
           .aValeur = true,
           .argument = "ENSEMBLE",
           .attendu = "un ensemble parmi ",
           .aide = "les jours fériés (défaut dix) :",
           .propositions = P::Ensembles,
           .suite = "Les ensembles appliquent les règles d'aujourd'hui à toutes les\n"
                    "années, de 1 à 9999."},
    Option{.id = IdOption::Ferie,
           .nom = "--ferie",
           .aValeur = true,
           .argument = "MM-JJ",
           .attendu = "un jour MM-JJ ou une date AAAA-MM-JJ, par exemple 06-10",
           .aide = "un jour férié de plus chaque année (02-29 : années bissextiles)\n"
                   "--ferie AAAA-MM-JJ\tun jour férié de plus à cette date ; répétable"},
    Option{.id = IdOption::Sans,
           .nom = "--sans",
           .aValeur = true,
           .argument = "CLE",
           .attendu = "une clé de jour férié, par exemple lundi-de-pentecote",
           .aide = "retire un jour férié de l'ensemble ; répétable. Clés :",
           .propositions = P::Cles},
    Option{.id = IdOption::Regles,
           .nom = "--regles",
           .aValeur = true,
           .argument = "TEXTE",
           .attendu = "un texte de règles, par exemple 'lun-ven;legaux;-lundi-de-pentecote'",
           .aide = "les règles en un texte, au lieu des quatre options ci-dessus :\n"
                   "semaine, ensemble, +MM-JJ ou +AAAA-MM-JJ pour un jour ajouté,\n"
                   "-CLE pour un jour retiré, séparés par « ; », par exemple\n"
                   "'lun-ven;legaux;-lundi-de-pentecote;+12-24'"},
    Option{.id = IdOption::Ajouter,
           .nom = "--ajouter",
           .argument = "N DATE",
           .aide = "écrit la date N jours ouvrables après DATE (DATE non comptée),\n"
                   "N jours avant si N < 0, DATE si N = 0 ; |N| <= 4000000"},
    Option{.id = IdOption::FeriesDe,
           .nom = "--feries-de",
           .aValeur = true,
           .argument = "ANNEE",
           .attendu = "une année de 1 à 9999 ou une plage ANNEE:ANNEE, par exemple 2024 "
                      "ou 2025:2026",
           .aide = "écrit les jours fériés de l'année (1 à 9999) : date et nom\n"
                   "--feries-de A:B\tceux des années A à B incluses"},
    Option{.id = IdOption::Sortie,
           .nom = "--sortie",
           .aValeur = true,
           .argument = "FORMAT",
           .attendu = "un format parmi ",
           .aide = "la forme de ce qui est écrit (défaut texte) :",
           .propositions = P::Formats},
    Option{.id = IdOption::Lot,
           .nom = "--lot",
           .aide = "lit des lignes CSV « DEBUT;FIN » sur l'entrée standard\n"
                   "(séparateur ; , tabulation ou espace, champs entre guillemets,\n"
                   "fins de ligne LF, CRLF ou CR) et écrit chaque ligne suivie du\n"
                   "nombre de jours ; avec --ajouter, des lignes « N;DATE » suivies\n"
                   "de la date. Dates AAAA-MM-JJ, ou AAAA-MM-JJ HH:MM[:SS]"},
    Option{.id = IdOption::Colonnes,
           .nom = "--colonnes",
           .aValeur = true,
           .argument = "A,B",
           .attendu = "deux colonnes séparées par une virgule, par exemple --colonnes 2,3 ou "
                      "--colonnes debut,fin",
           .aide = "--lot : les colonnes de DEBUT et FIN (ou N et DATE), par\n"
                   "numéro à partir de 1 ou par nom dans l'en-tête (sans casse ni\n"
                   "accents) ; les autres colonnes sont recopiées"},
    Option{.id = IdOption::FormatEntree,
           .nom = "--format-entree",
           .aValeur = true,
           .argument = "MOTIF",
           .attendu = "un motif qui lit jour, mois et année, par exemple --format-entree "
                      "dd/MM/yyyy",
           .aide = "--lot : les dates lues sont écrites selon ce motif (jetons\n"
                   "de --format : un jour, un mois, une année), par exemple\n"
                   "dd/MM/yyyy"},
    Option{.id = IdOption::Encodage,
           .nom = "--encodage",
           .aValeur = true,
           .argument = "ENCODAGE",
           .attendu = "un encodage parmi ",
           .aide = "--lot : l'encodage de l'entrée et de la sortie (défaut\nutf-8) :",
           .propositions = P::Encodages},
    Option{.id = IdOption::Entete,
           .nom = "--entete",
           .aide = "--lot : la première ligne est un en-tête (sans --entete ni\n"
                   "--sans-entete, elle l'est si ses deux champs ne sont ni des\n"
                   "dates ni des nombres)"},
    Option{.id = IdOption::SansEntete,
           .nom = "--sans-entete",
           .aide = "--lot : la première ligne est une période comme les autres"},
    Option{.id = IdOption::NomColonne,
           .nom = "--nom-colonne",
           .aValeur = true,
           .argument = "NOM",
           .attendu = "le nom de la colonne des réponses, par exemple --nom-colonne jours",
           .aide = "--lot : le nom de la colonne des réponses dans l'en-tête\n"
                   "(défaut total, ou echeance avec --ajouter)"},
    Option{.id = IdOption::Aide, .nom = "--help", .aide = "affiche cette aide"},
    Option{.id = IdOption::Version, .nom = "--version", .aide = "affiche la version"},
    // For the completion, which asks the tool for the values it offers.
    Option{.id = IdOption::Valeurs,
           .nom = "--valeurs",
           .aValeur = true,
           .argument = "NOM",
           .attendu = "options, ou le nom d'une option qui prend une valeur, par exemple feries",
           .propositions = P::Options,
           .cachee = true},
};

// Runs at compile time only, so a row out of place stops the build instead of giving a wrong help
// text or message.
consteval bool OptionsBienFormees() {
    for (std::size_t i = 0; i < kOptions.size(); ++i) {
        const Option& o = kOptions[i];
        // A row's position must equal the number of its IdOption, so rows are inserted at the same
        // place in the enum and in the table. The leading "--" matters as well: ValeursProposees
        // cuts two characters off each name and ValeursDe puts them back.
        if (static_cast<std::size_t>(o.id) != i || !o.nom.starts_with("--")) return false;
        // The weeks need no `attendu` because ValeurAttendue writes their whole description
        // itself.
        if (o.aValeur && o.attendu.empty() && o.propositions != P::Semaines) return false;
    }
    return true;
}
static_assert(OptionsBienFormees(), "each option at its IdOption, and a value described");

// The help's columns: the option from the third, its text from the 23rd; the
// lists of values one more step in; lines wrapped before the 87th.
constexpr std::size_t kColonneTexte = 22;
constexpr std::size_t kColonneValeurs = 24;
// Only Paragraphe applies this limit. The `aide` and `suite` texts of the table are broken by hand
// with '\n' and are written at whatever length they have.
constexpr std::size_t kLargeur = 86;

// Columns taken by UTF-8 text: one per code point.
std::size_t Largeur(std::string_view texte) {
    return static_cast<std::size_t>(std::count_if(texte.begin(), texte.end(), [](char c) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped. "é" is C3 A9: C3 masked
        // gives C0 and counts, A9 masked gives 80 and does not, so the letter takes one column.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Calls `fonction` once per line, without the '\n'. An empty text gives no call, and a final '\n'
// does not add an empty line, which lets options without a `suite` pass through unchanged.
template <class Fonction>
void PourChaqueLigne(std::string_view texte, Fonction&& fonction) {
    while (!texte.empty()) {
        const std::size_t fin = std::min(texte.find('\n'), texte.size());
        fonction(texte.substr(0, fin));
        // After the last line `fin` is already the size, and `fin + 1` would go past the end,
        // which remove_prefix does not allow; hence the clamp.
        texte.remove_prefix(std::min(fin + 1, texte.size()));
    }
}

// Appends one help line: two spaces, `colonne`, padding up to `retrait`, then `texte`. "--format
// MOTIF" ends at column 16, so 6 spaces bring the text to its place after column 22.
void Ligne(std::string& aide, std::string_view colonne, std::size_t retrait,
           std::string_view texte) {
    aide.append(2, ' ');
    aide += colonne;
    const std::size_t occupe = 2 + Largeur(colonne);
    // A label that reaches or passes `retrait` still gets one space. "--format-entree MOTIF" is 21
    // columns wide, 23 with the indent, so its text starts a little to the right of the others.
    // The test also keeps the unsigned subtraction from wrapping round.
    aide.append(retrait > occupe ? retrait - occupe : 1, ' ');
    aide += texte;
    aide += '\n';
}

// Items separated by ", " into lines of at most kLargeur columns from
// `retrait` on, broken after a comma only.
std::vector<std::string> Paragraphe(std::string_view texte, std::size_t retrait) {
    // Starting with one empty line keeps back() valid and makes an empty text yield one empty
    // line, so AideValeurs still writes the name of a value that has no help.
    std::vector<std::string> lignes{std::string{}};
    const std::size_t place = kLargeur - retrait;
    while (!texte.empty()) {
        const std::size_t virgule = texte.find(", ");
        const bool dernier = virgule == std::string_view::npos;
        // The element keeps its comma but not the space after it. The space is put back only when
        // the element joins a line, so no line ends with a blank.
        const std::string_view element = texte.substr(0, dernier ? texte.size() : virgule + 1);
        texte.remove_prefix(dernier ? texte.size() : virgule + 2);
        std::string& ligne = lignes.back();
        // The added 1 is the joining space. For "cp1252" the room is 86 - 32 = 54 columns: the
        // first two elements take 13 + 1 + 34 = 48 and share a line, the third needs 26 more and
        // opens the next one. An element wider than the room is never cut; it gets a line to
        // itself.
        if (!ligne.empty() && Largeur(ligne) + 1 + Largeur(element) > place) {
            // Growing the vector may invalidate `ligne`, so it must not be used after this point;
            // the next round takes back() again.
            lignes.emplace_back(element);
        } else {
            if (!ligne.empty()) ligne += ' ';
            ligne += element;
        }
    }
    return lignes;
}

// Puts `entre` between the names only, with none before the first or after the last. An empty
// table gives an empty string.
template <std::size_t N>
std::string Joindre(const std::array<NomRegle, N>& noms, std::string_view entre) {
    std::string liste;
    for (const NomRegle& nom : noms) {
        if (!liste.empty()) liste += entre;
        liste += nom.texte;
    }
    return liste;
}

}  // namespace

// Stands outside the unnamed namespaces because it is declared in Options.h, and before
// AideOption, which starts the help of the weeks with it.
std::string SemainesExpliquees(bool defaut) {
    std::string texte;
    for (const NomRegle& nom : NomsSemaines()) {
        const bool premier = texte.empty();
        if (!premier) texte += " ou ";
        texte += nom.texte;
        // Marking the first week as the default is right only because NomsRegles.h asserts that
        // row 0 of kNomsSemaines is the default week. `premier` is read before anything is
        // appended, since it depends on `texte` being empty.
        texte += premier && defaut ? " (défaut : " : " (";
        texte += nom.aide;
        texte += ')';
    }
    return texte;
}

namespace {

// A value per line, its help beside it in a column of its own.
template <std::size_t N>
void AideValeurs(std::string& aide, const std::array<NomRegle, N>& noms) {
    // The width is taken in bytes, which equals columns as long as the names are plain ASCII.
    std::size_t largeur = 0;
    for (const NomRegle& nom : noms) largeur = std::max(largeur, nom.texte.size());
    // The widest name plus a gap of two. For the encodings, "cp1252" is 6 wide, so the help starts
    // after 24 + 6 + 2 = 32 columns, and the shorter "utf-8" is padded to the same place.
    const std::size_t retrait = kColonneValeurs + largeur + 2;
    for (const NomRegle& nom : noms) {
        std::string_view colonne = nom.texte;
        for (const std::string& ligne : Paragraphe(nom.aide, retrait)) {
            // Ligne adds an indent of 2 itself and counts `retrait` from where it starts, so 22
            // spaces go in first and are subtracted from the target: with the encodings, 22 + 10
            // gives the 32 columns wanted.
            aide.append(kColonneValeurs - 2, ' ');
            Ligne(aide, colonne, retrait - (kColonneValeurs - 2), ligne);
            // The name goes beside the first wrapped line only; the lines that follow get an empty
            // label.
            colonne = {};
        }
    }
}

// Writes the entry of one option in a fixed order: the weeks if it takes one, its `aide`, the list
// of its values, then its `suite`. The name is written by the `ligne` lambda alone, so a visible
// option needs at least one line of `aide`, or the weeks, ahead of its list.
void AideOption(std::string& aide, const Option& option) {
    std::string colonne{option.nom};
    if (!option.argument.empty()) colonne += ' ' + std::string{option.argument};
    // `colonne` is a label waiting for the next line: it holds the option's name at first and is
    // cleared once written, so later lines are aligned under the text.
    const auto ligne = [&](std::string_view texte) {
        const std::size_t tab = texte.find('\t');
        // A tab replaces the label for this line. "--ferie AAAA-MM-JJ\tun jour..." puts the second
        // form of --ferie in the left column and its explanation on the right, as if it were an
        // option of its own.
        if (tab != std::string_view::npos) {
            colonne = texte.substr(0, tab);
            texte.remove_prefix(tab + 1);
        }
        Ligne(aide, colonne, kColonneTexte, texte);
        colonne.clear();
    };
    // The weeks come before `aide` because that text continues the sentence: it opens with "ou
    // toute semaine".
    if (option.propositions == P::Semaines) ligne(SemainesExpliquees(true));
    PourChaqueLigne(option.aide, ligne);
    if (option.propositions == P::Ensembles) AideValeurs(aide, NomsEnsembles());
    if (option.propositions == P::Formats) AideValeurs(aide, NomsFormats());
    if (option.propositions == P::Encodages) AideValeurs(aide, kEncodages);
    if (option.propositions == P::Cles) {
        // The keys are run together as one wrapped list without their help, in lines of at most 86
        // - 24 = 62 columns.
        for (const std::string& l : Paragraphe(Joindre(NomsCles(), ", "), kColonneValeurs)) {
            aide.append(kColonneValeurs, ' ');
            aide += l;
            aide += '\n';
        }
    }
    PourChaqueLigne(option.suite, ligne);
}

// `noms` may be a temporary array. What is stored are copies of its views, which point to the text
// of the constant tables, so they stay valid after the array is gone.
template <std::size_t N>
void AjouterTextes(std::vector<std::string_view>& mots, const std::array<NomRegle, N>& noms) {
    for (const NomRegle& nom : noms) mots.push_back(nom.texte);
}

}  // namespace

std::span<const Option> Options() {
    return kOptions;
}

// Needs the exact name with its dashes, so "--format=MOTIF" must be split before the call. Hidden
// options are found too. The pointer leads into the constant table, is never owned by the caller,
// and is null for an unknown name.
const Option* OptionNommee(std::string_view nom) {
    const auto trouve = std::find_if(kOptions.begin(), kOptions.end(),
                                     [nom](const Option& o) { return o.nom == nom; });
    return trouve == kOptions.end() ? nullptr : &*trouve;
}

std::string ListeOptions() {
    std::string liste;
    for (const Option& option : kOptions) {
        if (option.cachee) continue;
        if (!liste.empty()) liste += ", ";
        liste += option.nom;
    }
    return liste;
}

// For sets, formats and encodings, `attendu` ends in "parmi " and the names are appended:
// --encodage gives "un encodage parmi utf-8, cp1252". Keys and --valeurs have values to offer as
// well, but fall to the default and are described by their example alone.
std::string ValeurAttendue(const Option& option) {
    switch (option.propositions) {
        case P::Semaines:
            return Joindre(NomsSemaines(), ", ") +
                   " ou une liste de jours et d'intervalles, par exemple lun,mar,jeu,ven";
        case P::Ensembles:
            return std::string{option.attendu} + Joindre(NomsEnsembles(), ", ");
        case P::Formats:
            return std::string{option.attendu} + Joindre(NomsFormats(), ", ");
        case P::Encodages:
            return std::string{option.attendu} + Joindre(kEncodages, ", ");
        default:
            return std::string{option.attendu};
    }
}

// A kind with no fixed values gives an empty list, which is a normal answer and not an error.
std::vector<std::string_view> ValeursProposees(Propositions propositions) {
    std::vector<std::string_view> mots;
    switch (propositions) {
        case P::Aucune:
            break;
        case P::Semaines:
            AjouterTextes(mots, NomsSemaines());
            break;
        case P::Ensembles:
            AjouterTextes(mots, NomsEnsembles());
            break;
        case P::Formats:
            AjouterTextes(mots, NomsFormats());
            break;
        case P::Encodages:
            AjouterTextes(mots, kEncodages);
            break;
        case P::Cles:
            AjouterTextes(mots, NomsCles());
            break;
        case P::Options:
            // "options" is not an option's name but the special word that ValeursDe tests first.
            // The names after it lose their "--", since ValeursDe adds it: "--feries" is offered
            // as "feries".
            mots.push_back("options");
            for (const Option& option : kOptions)
                if (option.aValeur) mots.push_back(option.nom.substr(2));
            break;
    }
    return mots;
}

// Keeps two cases apart: "format" takes a free value and gives an empty list, while "total", which
// takes no value, and unknown names give nullopt.
std::optional<std::vector<std::string_view>> ValeursDe(std::string_view nom) {
    if (nom == "options") {
        std::vector<std::string_view> mots;
        for (const Option& option : kOptions)
            if (!option.cachee) mots.push_back(option.nom);
        mots.push_back("--");
        return mots;
    }
    // The joined string lives only until the end of this statement, which is enough because the
    // pointer returned leads into the table and not into the string.
    const Option* option = OptionNommee("--" + std::string{nom});
    if (option == nullptr || !option->aValeur) return std::nullopt;
    return ValeursProposees(option->propositions);
}

std::span<const std::string_view> NomsEncodages() {
    return kNomsEncodages;
}

// The usage lines and the exit statuses are fixed text, while the options between them come from
// the table. A change to the statuses returned by the tool must be repeated here by hand.
std::string TexteAide() {
    std::string aide =
        "usage : jours-ouvrables-rapport [OPTIONS] DEBUT FIN\n"
        "        jours-ouvrables-rapport [OPTIONS] --ajouter N DATE\n"
        "        jours-ouvrables-rapport [OPTIONS] --feries-de ANNEE[:ANNEE]\n"
        "        jours-ouvrables-rapport [OPTIONS] --lot [--ajouter] < PERIODES\n"
        "\n"
        "Écrit le rapport du calcul des jours ouvrables (par défaut du lundi au samedi,\n"
        "moins les dix jours fériés) entre DEBUT et FIN incluses, année par année.\n"
        "\n";
    // The operands have no row in the table, so their line is written directly, with the same
    // column as the options to keep the texts aligned.
    Ligne(aide, "DEBUT, FIN", kColonneTexte, "dates AAAA-MM-JJ, années 0001 à 9999");
    for (const Option& option : kOptions)
        if (!option.cachee) AideOption(aide, option);
    aide +=
        "\n"
        "Code de sortie : 0 en cas de succès, 2 pour des arguments refusés (ou, avec --lot,\n"
        "une ligne refusée), 1 si la sortie n'a pas pu être écrite ou si la mémoire manque.\n";
    return aide;
}

}  // namespace ouvrables
