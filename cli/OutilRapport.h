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

namespace ouvrables {

// Writes text to an output; false when it could not.
using Ecrivain = std::function<bool(std::string_view texte)>;

// Reads at most `taille` bytes of input into `tampon`: the number read, 0 at
// the end of the input, -1 when it could not be read.
using Lecteur = std::function<std::ptrdiff_t(char* tampon, std::size_t taille)>;

// Exit status: 0 done, 2 arguments refused (one line on `erreur`, nothing on
// `sortie`) or, in batch mode, some line refused, 1 output failed or memory
// ran out (one line on `erreur`). The input is read only in batch mode (--lot).
int ExecuterOutil(std::span<const std::string_view> arguments, const Ecrivain& sortie,
                  const Ecrivain& erreur, const Lecteur& entree = {});

// Why the deadline `n` working days from `date` is refused: it leaves years
// 1 to 9999.
std::string EcheanceHorsLimites(std::int32_t n, Date date);

}  // namespace ouvrables
