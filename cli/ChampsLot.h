// The two fields of a batch line, found without allocating.
#pragma once

#include <string_view>

namespace ouvrables {

struct ChampsLot {
    std::string_view premier;  // spaces and tabs around each field left out
    std::string_view second;
    char separateur = 0;  // 0: the line has none
};

inline constexpr bool EstBlanc(char c) {
    return c == ' ' || c == '\t';
}

inline constexpr std::string_view SansBlancs(std::string_view texte) {
    while (!texte.empty() && EstBlanc(texte.front())) texte.remove_prefix(1);
    while (!texte.empty() && EstBlanc(texte.back())) texte.remove_suffix(1);
    return texte;
}

// The separator of a line is its first ';', ',' or tab; only a line with none
// of them is split at its first space, so that a header such as
// "date de début;date de fin" keeps its ';'. Spaces at either end of the line
// separate nothing.
inline constexpr ChampsLot DecouperLigne(std::string_view ligne) {
    ligne = SansBlancs(ligne);
    std::size_t espace = std::string_view::npos;
    std::size_t position = std::string_view::npos;
    for (std::size_t i = 0; i < ligne.size(); ++i) {
        const char c = ligne[i];
        if (c == ';' || c == ',' || c == '\t') {
            position = i;
            break;
        }
        if (c == ' ' && espace == std::string_view::npos) espace = i;
    }
    if (position == std::string_view::npos) position = espace;
    if (position == std::string_view::npos) return {ligne, {}, 0};
    return {SansBlancs(ligne.substr(0, position)), SansBlancs(ligne.substr(position + 1)),
            ligne[position]};
}

}  // namespace ouvrables
