// The report tool as a function of its arguments, reading and writing through
// callbacks, so that the program and its tests run the same code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "core/Calendrier.h"
#include "core/Rapport.h"

namespace ouvrables {

// Reads at most `taille` bytes of input into `tampon`: the number read, 0 at
// the end of the input, -1 when it could not be read.
using Lecteur = std::function<std::ptrdiff_t(char* tampon, std::size_t taille)>;

// Every message of the tool on its error output starts with its name.
inline constexpr std::string_view kPrefixeMessage = "jours-ouvrables-rapport : ";

// Writes one message line: the prefix, the text, a line feed.
bool Signaler(const Ecoulement& erreur, std::string_view texte);

// Exit status: 0 done, 2 arguments refused (one line on `erreur`, nothing on
// `sortie`) or, in batch mode, some line refused, 1 output failed or memory
// ran out (one line on `erreur`). The input is read only in batch mode (--lot).
int ExecuterOutil(std::span<const std::string_view> arguments, const Ecoulement& sortie,
                  const Ecoulement& erreur, const Lecteur& entree = {});

// The same from a program's argc and argv, the program's name first: every
// allocation, that of the arguments' list included, happens where memory
// running out ends in the one-line message and exit status 1.
int ExecuterProgramme(int argc, const char* const* argv, const Ecoulement& sortie,
                      const Ecoulement& erreur, const Lecteur& entree);

}  // namespace ouvrables
