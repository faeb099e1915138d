// Command line of the report tool:
//   jours-ouvrables-rapport [--format MOTIF] [--total] DEBUT FIN
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "core/Calendrier.h"
#include "core/MotifDate.h"

namespace ouvrables {

struct ArgumentsRapport {
    enum class Action { Rapport, Total, Aide, Version };
    Action action = Action::Rapport;
    Date debut{};
    Date fin{};
    MotifDate motif = MotifDate::ParDefaut();
};

struct ErreurArguments {
    std::string message;  // one line, in French, without the program's name
};

using ResultatArguments = std::variant<ArgumentsRapport, ErreurArguments>;

// Reads the arguments that follow the program's name.
ResultatArguments LireArguments(std::span<const std::string_view> arguments);

// A date written YYYY-MM-DD (years 0001 to 9999), or the reason it is refused.
std::variant<Date, ErreurArguments> LireDateIso(std::string_view texte);

// The date written back as YYYY-MM-DD.
std::string EcrireDateIso(Date date);

std::string_view TexteAide();
std::string_view TexteVersion();

}  // namespace ouvrables
