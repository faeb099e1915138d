/*
 * Converts between Windows-1252 and UTF-8 through one table for bytes 0x80 to 0x9F, indexed one
 * way and searched the other, so a byte turned into UTF-8 comes back the same. The check for
 * encodable text shares that search with the conversion, and so accepts just what converts without
 * a replacement.
 */
#include "cli/Encodage.h"

#include <array>

#include "core/Utf8.h"

namespace ouvrables {

namespace {

// Bytes 0x80 to 0x9F; every other byte is the code point of its value.
constexpr std::array<char32_t, 32> kC1 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Three bytes at most: no point passed here exceeds U+2122. Byte 0x80 arrives as U+20AC and leaves
// as E2 82 AC.
void AjouterUtf8(std::string& texte, char32_t point) {
    const auto octet = [&texte](char32_t v) { texte += static_cast<char>(v); };
    if (point < 0x80) {
        octet(point);
    } else if (point < 0x800) {
        octet(0xC0 | point >> 6);
        octet(0x80 | (point & 0x3F));
    } else {
        octet(0xE0 | point >> 12);
        octet(0x80 | (point >> 6 & 0x3F));
        octet(0x80 | (point & 0x3F));
    }
}

// The byte of a code point, or 0 when Windows-1252 has none.
unsigned char OctetCp1252(char32_t point) {
    // These points are their own byte; U+0080 to U+009F must go through the table, where only five
    // of them appear.
    if (point < 0x80 || (point >= 0xA0 && point <= 0xFF)) return static_cast<unsigned char>(point);
    for (std::size_t i = 0; i < kC1.size(); ++i)
        if (kC1[i] == point) return static_cast<unsigned char>(0x80 + i);
    return 0;
}

}  // namespace

std::string Cp1252VersUtf8(std::string_view texte) {
    std::string utf8;
    utf8.reserve(texte.size());
    for (const char c : texte) {
        const auto octet = static_cast<unsigned char>(c);
        AjouterUtf8(utf8, octet >= 0x80 && octet < 0xA0 ? kC1[octet - 0x80] : char32_t{octet});
    }
    return utf8;
}

std::string Utf8VersCp1252(std::string_view texte) {
    std::string cp1252;
    cp1252.reserve(texte.size());
    while (!texte.empty()) {
        const CaractereUtf8 c = LireUtf8(texte);
        // Dropping a single byte keeps the loop advancing, so each unreadable byte gives its own
        // '?'.
        if (c.longueur == 0) {
            cp1252 += '?';
            texte.remove_prefix(1);
            continue;
        }
        const unsigned char octet = OctetCp1252(c.point);
        // U+0000 really is byte 0, so 0 means "no byte" only for another point.
        cp1252 += octet == 0 && c.point != 0 ? '?' : static_cast<char>(octet);
        texte.remove_prefix(c.longueur);
    }
    return cp1252;
}

bool EnCp1252(std::string_view texte) {
    while (!texte.empty()) {
        const CaractereUtf8 c = LireUtf8(texte);
        if (c.longueur == 0 || (c.point != 0 && OctetCp1252(c.point) == 0)) return false;
        texte.remove_prefix(c.longueur);
    }
    return true;
}

}  // namespace ouvrables
