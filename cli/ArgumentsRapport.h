// Command line of the report tool:
//   jours-ouvrables-rapport [OPTIONS] DEBUT FIN
//   jours-ouvrables-rapport [OPTIONS] --ajouter N DATE
//   jours-ouvrables-rapport [OPTIONS] --feries-de ANNEE
//   jours-ouvrables-rapport [OPTIONS] --lot [--ajouter]
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "core/Calendrier.h"
#include "core/MotifDate.h"
#include "core/Regles.h"

namespace ouvrables {

// The largest |N| of a deadline: beyond every span of years 1 to 9999.
inline constexpr std::int32_t kDecalageMax = 4'000'000;

struct ArgumentsRapport {
    enum class Action { Rapport, Total, Ajouter, FeriesDe, Lot, Aide, Version };
    Action action = Action::Rapport;
    Date debut{};
    Date fin{};
    MotifDate motif = MotifDate::ParDefaut();
    bool motifDonne = false;  // --format given
    Regles regles;
    std::int32_t decalage = 0;  // --ajouter N
    Date date{};                // --ajouter DATE
    Annee annee = 0;            // --feries-de
    bool lotAjouter = false;    // --lot --ajouter: lines "N DATE"
};

struct ErreurArguments {
    std::string message;  // one line, in French, without the program's name
};

using ResultatArguments = std::variant<ArgumentsRapport, ErreurArguments>;

// Reads the arguments that follow the program's name.
ResultatArguments LireArguments(std::span<const std::string_view> arguments);

// A date written YYYY-MM-DD (years 0001 to 9999), or the reason it is refused.
std::variant<Date, ErreurArguments> LireDateIso(std::string_view texte);

// A number of working days for a deadline, -4,000,000 to 4,000,000, written
// as decimal digits with an optional sign.
std::variant<std::int32_t, ErreurArguments> LireDecalage(std::string_view texte);

// The date written back as YYYY-MM-DD.
std::string EcrireDateIso(Date date);

std::string_view TexteAide();
std::string_view TexteVersion();

}  // namespace ouvrables
