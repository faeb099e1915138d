/*
 * Decodes UTF-8 one sequence at a time. LireUtf8 reports failure as length 0, which it also gives
 * for empty text, so EstUtf8 and Cite loop only while text remains and advance by the length
 * returned. EstUtf8 stops at the first failure, whereas Cite escapes the byte and goes on.
 */
#include "cli/Utf8.h"

#include "core/Unicode.h"

namespace ouvrables {

CaractereUtf8 LireUtf8(std::string_view texte) {
    if (texte.empty()) return {};
    const auto octet = [&texte](std::size_t i) { return static_cast<unsigned char>(texte[i]); };
    const unsigned premier = octet(0);
    if (premier < 0x80) return {premier, 1};
    std::size_t longueur = 0;
    char32_t point = 0;
    char32_t minimum = 0;
    // C0 and C1 could only start overlong forms, and F5 and above would pass U+10FFFF, so no
    // branch takes them.
    if (premier >= 0xC2 && premier <= 0xDF) {
        longueur = 2, point = premier & 0x1F, minimum = 0x80;
    } else if (premier >= 0xE0 && premier <= 0xEF) {
        longueur = 3, point = premier & 0x0F, minimum = 0x800;
    } else if (premier >= 0xF0 && premier <= 0xF4) {
        longueur = 4, point = premier & 0x07, minimum = 0x10000;
    } else {
        return {};
    }
    if (texte.size() < longueur) return {};
    for (std::size_t i = 1; i < longueur; ++i) {
        if ((octet(i) & 0xC0) != 0x80) return {};
        // Six bits per continuation byte: C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
        point = point << 6 | (octet(i) & 0x3F);
    }
    // E0 80 80 gets this far with point 0, below its minimum of 0x800.
    if (point < minimum || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return {};
    return {point, longueur};
}

bool EstUtf8(std::string_view texte) {
    while (!texte.empty()) {
        const CaractereUtf8 c = LireUtf8(texte);
        if (c.longueur == 0) return false;
        texte.remove_prefix(c.longueur);
    }
    return true;
}

std::string Cite(std::string_view texte) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string cite = "« ";
    const auto hex = [&cite](char32_t valeur, int chiffres) {
        for (int i = chiffres - 1; i >= 0; --i) cite += kHex[(valeur >> (4 * i)) & 0xF];
    };
    while (!texte.empty()) {
        const CaractereUtf8 c = LireUtf8(texte);
        if (c.longueur == 0) {
            cite += "\\x";
            hex(static_cast<unsigned char>(texte.front()), 2);
            // Dropping one byte only keeps what follows: C3 then "A" is quoted as \xc3A.
            texte.remove_prefix(1);
            continue;
        }
        if (!EstInvisible(c.point)) {
            cite.append(texte.substr(0, c.longueur));
        } else if (c.point < 0x80) {
            cite += "\\x";
            hex(c.point, 2);
        } else if (c.point <= 0xFFFF) {
            cite += "\\u";
            hex(c.point, 4);
        } else {
            cite += "\\U";
            hex(c.point, 8);
        }
        texte.remove_prefix(c.longueur);
    }
    return cite + " »";
}

}  // namespace ouvrables
