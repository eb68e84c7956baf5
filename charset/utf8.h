// Decoding UTF-8 one character at a time, as the key reader receives it
// and as answer files hold it.
#pragma once

#include <string_view>

// The number of bytes of the UTF-8 character that starts with `lead`; 0 for
// a byte that cannot start one.
int utf8_length(unsigned char lead);

// The character of one complete UTF-8 sequence, or -1 when the bytes are not
// valid UTF-8 (bad continuation, overlong form, surrogate, beyond U+10FFFF).
long utf8_decode(std::string_view bytes);
