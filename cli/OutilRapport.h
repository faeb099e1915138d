// The report tool as a function of its arguments, writing through two sinks,
// so that the program and its tests run the same code.
#pragma once

#include <functional>
#include <span>
#include <string_view>

namespace ouvrables {

// Writes text to an output; false when it could not.
using Ecrivain = std::function<bool(std::string_view texte)>;

// Exit status: 0 done, 2 arguments refused (one line on `erreur`, nothing on
// `sortie`), 1 output failed.
int ExecuterOutil(std::span<const std::string_view> arguments, const Ecrivain& sortie,
                  const Ecrivain& erreur);

}  // namespace ouvrables
