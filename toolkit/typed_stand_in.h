// Typed characters that code page 437 cannot hold, and the plain text typed
// in their place: curly quotes as straight ones, dashes as '-', the ellipsis
// as "...", the euro sign as "EUR", letters without their accents.
#pragma once

#include <string_view>

// The stand-in for c (ASCII text), or empty when there is none: the typed
// character is then refused.
std::string_view typed_stand_in(char32_t c);
