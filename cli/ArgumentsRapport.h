// Command line of the report tool:
//   jours-ouvrables-rapport [OPTIONS] DEBUT FIN
//   jours-ouvrables-rapport [OPTIONS] --ajouter N DATE
//   jours-ouvrables-rapport [OPTIONS] --feries-de ANNEE
//   jours-ouvrables-rapport [OPTIONS] --lot [--ajouter]
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "cli/OptionsLot.h"
#include "core/Calendrier.h"
#include "core/Grammaire.h"
#include "core/LectureRegles.h"
#include "core/MotifDate.h"
#include "core/Regles.h"
#include "sorties/Formats.h"

namespace ouvrables {

struct ArgumentsRapport {
    enum class Action { Rapport, Total, Ajouter, FeriesDe, Lot, Aide, Version, Valeurs };
    Action action = Action::Rapport;
    Date debut{};
    Date fin{};
    MotifDate motif = MotifDate::ParDefaut();
    bool motifDonne = false;  // --format given
    Regles regles;
    std::int32_t decalage = 0;  // --ajouter N
    Date date{};                // --ajouter DATE
    PlageAnnees annees{};       // --feries-de ANNEE or ANNEE:ANNEE
    FormatSortie sortie = FormatSortie::Texte;
    OptionsLot lot;         // --lot: --ajouter, --colonnes, --format-entree, --encodage...
    std::string valeursDe;  // --valeurs: "options" or the name of an option, without "--"
};

struct ErreurArguments {
    std::string message;  // one line, in French, without the program's name
};

using ResultatArguments = std::variant<ArgumentsRapport, ErreurArguments>;

// Reads the arguments that follow the program's name, in one pass: the value
// of an option is never read as an option, and how the options combine is
// decided once all are read. An argument that starts with '-' and a digit is
// an operand (a negative N), as are all those after "--".
ResultatArguments LireArguments(std::span<const std::string_view> arguments);

// A date written YYYY-MM-DD (years 0001 to 9999), or the reason it is refused.
std::variant<Date, ErreurArguments> LireDateIso(std::string_view texte);

// A number of working days for a deadline, -4,000,000 to 4,000,000, written
// as decimal digits with an optional sign.
std::variant<std::int32_t, ErreurArguments> LireDecalage(std::string_view texte);

// The date written back as YYYY-MM-DD.
std::string EcrireDateIso(Date date);

std::string_view TexteVersion();

}  // namespace ouvrables
