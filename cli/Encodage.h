// Windows-1252, the encoding of French Excel's « CSV (séparateur : point-virgule) »,
// to and from the UTF-8 the tool works in.
#pragma once

#include <string>
#include <string_view>

namespace ouvrables {

// Every byte is a character: the five bytes Windows-1252 leaves undefined
// read as the C1 controls of ISO-8859-1, so that Latin-1 text reads too.
std::string Cp1252VersUtf8(std::string_view texte);

// Valid UTF-8 written back in Windows-1252; a character it has no byte for
// becomes '?'.
std::string Utf8VersCp1252(std::string_view texte);

// True when every character of valid UTF-8 `texte` has a byte in Windows-1252.
bool EnCp1252(std::string_view texte);

}  // namespace ouvrables
