// Code page 437, the PC character set, against Unicode: the screen shows every
// cell code as its PC glyph, and typed characters come back as PC codes.
#pragma once

#include <array>

// The Unicode character of every PC code, glyphs of 0..31 and 127 included.
extern const std::array<char32_t, 256> cp437_to_unicode;

// The PC code of a Unicode character, or -1 when code page 437 has none.
// Printable ASCII maps to itself; control characters map to themselves too.
int unicode_to_cp437(char32_t c);
