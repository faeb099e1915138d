// The two fields of a batch line, and the reading of a field on the fast path:
// no allocation, and an answer only for the text that LireDateIso or
// LireDecalage would accept, so that a refusal can always be left to them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "cli/ArgumentsRapport.h"
#include "core/Calendrier.h"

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

namespace detail {

// The digit's value, or a value above 9 for any other byte.
inline constexpr unsigned Chiffre(char c) {
    return static_cast<unsigned>(static_cast<unsigned char>(c)) - '0';
}

}  // namespace detail

// YYYY-MM-DD, years 0001 to 9999: the only texts LireDateIso accepts are of
// this length, with four digits of year.
inline constexpr std::optional<Date> DateIsoRapide(std::string_view texte) {
    if (texte.size() != 10 || texte[4] != '-' || texte[7] != '-') return std::nullopt;
    using detail::Chiffre;
    const unsigned c[8] = {Chiffre(texte[0]), Chiffre(texte[1]), Chiffre(texte[2]),
                           Chiffre(texte[3]), Chiffre(texte[5]), Chiffre(texte[6]),
                           Chiffre(texte[8]), Chiffre(texte[9])};
    // One test for the eight digits: the answer stays the same, the branches fewer.
    bool chiffres = true;
    for (const unsigned v : c) chiffres &= v <= 9;
    if (!chiffres) return std::nullopt;
    const auto annee = static_cast<int>(c[0] * 1000 + c[1] * 100 + c[2] * 10 + c[3]);
    if (annee < kAnneeMin) return std::nullopt;
    const std::chrono::year_month_day ymd{std::chrono::year{annee},
                                          std::chrono::month{c[4] * 10 + c[5]},
                                          std::chrono::day{c[6] * 10 + c[7]}};
    if (!ymd.ok()) return std::nullopt;
    return Date{ymd};
}

// An optional sign and one to seven digits, |N| <= 4,000,000 (kDecalageMax).
inline constexpr std::optional<std::int32_t> DecalageRapide(std::string_view texte) {
    const bool negatif = !texte.empty() && texte.front() == '-';
    if (negatif || (!texte.empty() && texte.front() == '+')) texte.remove_prefix(1);
    if (texte.empty() || texte.size() > 7) return std::nullopt;
    std::int32_t valeur = 0;
    for (const char c : texte) {
        const unsigned chiffre = detail::Chiffre(c);
        if (chiffre > 9) return std::nullopt;
        valeur = valeur * 10 + static_cast<std::int32_t>(chiffre);
    }
    if (valeur > kDecalageMax) return std::nullopt;
    return negatif ? -valeur : valeur;
}

}  // namespace ouvrables
