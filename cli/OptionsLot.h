// What batch mode (--lot) is told by the command line, beside the rules.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/MotifDate.h"

namespace ouvrables {

enum class EncodageLot : std::uint8_t { Utf8, Cp1252 };

// Whether line 1 is a header: guessed from its fields, or as --entete and
// --sans-entete say.
enum class EnteteLot : std::uint8_t { Devinee, Oui, Non };

// A column of --colonnes: its number from 1, or (numero 0) its name in the header.
struct ColonneLot {
    std::size_t numero = 0;
    std::string nom;
};

struct OptionsLot {
    bool ajouter = false;  // records "N;DATE" answered with the deadline
    // The fields DEBUT and FIN (or N and DATE); without them, a record has
    // two fields, and may end with one empty field.
    std::optional<std::array<ColonneLot, 2>> colonnes;
    std::optional<MotifDate> motifEntree;  // --format-entree: dates read in it, not ISO
    std::string texteMotifEntree;
    EncodageLot encodage = EncodageLot::Utf8;
    EnteteLot entete = EnteteLot::Devinee;
    std::optional<std::string> nomColonne;  // the answer's column, UTF-8
};

}  // namespace ouvrables
