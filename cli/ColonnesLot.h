// Columns of batch records: --colonnes read from the command line, and
// header names compared as people write them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/OptionsLot.h"

namespace ouvrables {

// "A,B": two columns, each a number from 1 or a name; the same column twice
// is refused. The message, in French, says what is accepted.
std::variant<std::array<ColonneLot, 2>, std::string> LireColonnes(std::string_view texte);

// A name as it is compared: blanks around it left out, letters lowercased
// and their accents dropped ("Date de Début" and "date de debut" are one name).
std::string NomCompare(std::string_view utf8);

// The 0-based index of each column in a header of `noms` (UTF-8, unquoted),
// or the French reason one is missing or both are the same.
std::variant<std::array<std::size_t, 2>, std::string> TrouverColonnes(
    const std::array<ColonneLot, 2>& colonnes, const std::vector<std::string>& noms);

}  // namespace ouvrables
