// Code page 437, the PC character set, against Unicode: the screen shows every
// cell code as its PC glyph, and typed characters come back as PC codes.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// The Unicode character of every PC code, glyphs of 0..31 and 127 included.
extern const std::array<char32_t, 256> CP437_TO_UNICODE;

// The PC code of a Unicode character, or -1 when code page 437 has none.
// Printable ASCII maps to itself; control characters map to themselves too.
int unicode_to_cp437(char32_t c);

// An ASCII stand-in for a PC code, for terminals that can show neither the
// Unicode glyph nor a line-drawing character: letters lose their accents,
// other symbols become a near look-alike or '?'.
char cp437_ascii(int code);

// Appends the UTF-8 bytes of a character of the Basic Multilingual Plane,
// where every glyph of code page 437 lies.
void append_utf8(char32_t c, std::string& out);

// Text in UTF-8 as PC codes, each character by unicode_to_cp437. false when
// the bytes are not UTF-8 or hold a character code page 437 has no code for;
// `bad` is then the offset of that character and `pc` holds the codes before it.
bool utf8_to_cp437(std::string_view utf8, std::string& pc, std::size_t& bad);

// PC codes as UTF-8 text, each code as its glyph.
std::string cp437_to_utf8(std::string_view pc);
