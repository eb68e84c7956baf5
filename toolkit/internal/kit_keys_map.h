// Inside the toolkit: what the key reader makes of the characters and key
// numbers a terminal sends, kept apart from curses so it can be checked alone.
#pragma once

#include "toolkit/internal/toolkit_only.h"

#include <string_view>

#include "charset/utf8.h"

// The Alt key value of ESC + c (or of a meta character), by the PC keyboard's
// scan-code order: Alt-1..Alt-= 320-331, Alt-Q..P 332-341, Alt-A..L 342-350,
// Alt-Z..M 351-357, letters in either case. 0 for a character without one.
int alt_key_value(char32_t c);

// The key value of terminal function key n as terminfo numbers them (xterm
// style: 13-24 shifted, 25-36 with Ctrl, 49-60 with Alt). 0 when the PC
// keyboard has no such key.
int function_key_value(int n);

// The key value of a typed character: 127 is Backspace like 8, other ASCII
// stays as it is, the rest becomes its code page 437 code. -1 for a character
// the PC character set cannot hold, which the reader replaces by its stand-in
// or refuses with the bell.
int typed_key_value(char32_t c);
