// What an output hands over: the whole text, and the size of its pieces.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/Rapport.h"

namespace ouvrables {

struct Collecte {
    std::string texte;
    std::size_t morceaux = 0;
    std::size_t plusGrand = 0;  // the largest piece

    Ecoulement Vers() {
        return [this](std::string_view piece) {
            texte += piece;
            ++morceaux;
            plusGrand = std::max(plusGrand, piece.size());
            return true;
        };
    }
};

// An output that refuses every piece, counting the attempts.
inline Ecoulement Refus(int& appels) {
    return [&appels](std::string_view) {
        ++appels;
        return false;
    };
}

// The pieces of a streaming output stay near the 64 KiB a hand-over holds;
// the margin covers the last line or event written before it.
inline constexpr std::size_t kPieceMax = (std::size_t{64} << 10) + 8192;

inline std::vector<std::string> Decouper(std::string_view texte, char separateur) {
    std::vector<std::string> parties;
    for (std::size_t debut = 0;;) {
        const std::size_t fin = texte.find(separateur, debut);
        parties.emplace_back(texte.substr(debut, fin - debut));
        if (fin == std::string_view::npos) return parties;
        debut = fin + 1;
    }
}

// Lines ended by "\n": the text after the last one must be empty.
inline std::vector<std::string> Lignes(std::string_view texte) {
    std::vector<std::string> lignes = Decouper(texte, '\n');
    if (!lignes.empty() && lignes.back().empty()) lignes.pop_back();
    return lignes;
}

}  // namespace ouvrables
