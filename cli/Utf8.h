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

// The text between French quotes, with its invalid bytes written \xNN and its
// invisible code points (EstInvisible: controls, line separators, format
// characters) \xNN below U+0080, \uNNNN in the BMP and \UNNNNNNNN beyond, so
// that a message quoting it stays one line, sends nothing to the terminal and
// shows every character that makes the text what it is.
std::string Cite(std::string_view texte);

}  // namespace ouvrables
