// The report tool's options as data: one row per option, from which the
// reading of the command line, --help, the message for an unknown option and
// the completion values (--valeurs) all come.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ouvrables {

enum class IdOption : std::uint8_t {
    Format,
    Total,
    Semaine,
    Feries,
    Ferie,
    Sans,
    Regles,
    Ajouter,
    FeriesDe,
    Sortie,
    Lot,
    Colonnes,
    FormatEntree,
    Encodage,
    Entete,
    SansEntete,
    NomColonne,
    Aide,
    Version,
    Valeurs,
};

// The values an option offers to the completion.
enum class Propositions : std::uint8_t {
    Aucune,     // a free value (a pattern, a date, a year) or no value
    Semaines,   // the weeks of kNomsSemaines
    Ensembles,  // the holiday sets
    Cles,       // the holiday keys
    Formats,    // the output formats
    Encodages,  // the encodings of a batch
    Options,    // what --valeurs takes: "options" and the options that take a value
};

struct Option {
    IdOption id{};
    std::string_view nom{};  // as written on the command line: "--format"
    // Its one value follows it ("--format MOTIF") or is joined to it by '='
    // ("--format=MOTIF"). --ajouter takes none: N and DATE are operands.
    bool aValeur = false;
    std::string_view argument{};  // the value's name in --help: "MOTIF"
    // What the value is, for the message when it is missing; the weeks and
    // the sets are listed after it.
    std::string_view attendu{};
    // Its help, one line each; a line "COLONNE\ttexte" opens an entry of its
    // own. The lists of weeks, sets and keys are written from NomsRegles.h.
    std::string_view aide{};
    Propositions propositions = Propositions::Aucune;
    std::string_view suite{};  // help lines after the list of its values
    bool cachee = false;       // left out of --help and of the list of options
};

std::span<const Option> Options();
const Option* OptionNommee(std::string_view nom);

// "--format, --total, ..., --version": the options that --help shows.
std::string ListeOptions();

// What the value of an option that takes one may be, after "--x attend ".
std::string ValeurAttendue(const Option& option);

// The words the completion offers for a value of the given kind.
std::vector<std::string_view> ValeursProposees(Propositions propositions);

// What --valeurs writes for `nom`: the values of the option --nom, which
// takes one (none for a free value), or for "options" the options of --help
// and "--"; nothing for any other name.
std::optional<std::vector<std::string_view>> ValeursDe(std::string_view nom);

// "lun-sam (jours ouvrables) ou lun-ven (jours ouvrés)", the default marked
// "défaut : " when `avecDefaut`.
std::string SemainesExpliquees(bool avecDefaut);

// The encodings --encodage takes: "utf-8" and "cp1252".
std::span<const std::string_view> NomsEncodages();

std::string TexteAide();

}  // namespace ouvrables
