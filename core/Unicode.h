// Invisible code points of text taken from outside: those that a message
// must not show raw and a date must not hold.
#pragma once

namespace ouvrables {

// The format characters, Unicode general category Cf (Unicode 15,
// DerivedGeneralCategory.txt): they show nothing but act on the text around
// them, such as the soft hyphen, the zero-width space, the byte order mark and
// the marks and controls of text direction.
bool EstFormat(char32_t point);

// Whether a code point would break a line or change the text around it
// without showing: the C0 and C1 controls, DEL, U+2028 LINE SEPARATOR,
// U+2029 PARAGRAPH SEPARATOR, and the format characters.
bool EstInvisible(char32_t point);

}  // namespace ouvrables
