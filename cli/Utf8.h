// UTF-8 checks for the text the report tool takes from outside.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ouvrables {

// The code point of the well-formed UTF-8 sequence at the start of `texte`
// and its length in bytes, or a length of 0 when the first byte does not
// start one (overlong forms, surrogates and values past U+10FFFF included).
struct CaractereUtf8 {
    char32_t point = 0;
    std::size_t longueur = 0;
};
CaractereUtf8 LireUtf8(std::string_view texte);

bool EstUtf8(std::string_view texte);

// Whether a code point would break a line or change the direction of the
// text around it: C0 and C1 controls, DEL, U+2028, U+2029 and the bidirectional
// marks and controls.
bool EstControle(char32_t point);

// The text between French quotes, with its invalid bytes written \xNN and its
// controls \xNN (below U+0080) or \uNNNN, so that a message quoting it stays one
// line and sends nothing to the terminal.
std::string Cite(std::string_view texte);

}  // namespace ouvrables
