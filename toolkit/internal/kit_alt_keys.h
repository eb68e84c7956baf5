// Alt with a key from xterm. In a UTF-8 locale xterm sends it, unless told
// otherwise, as the key's character with the eighth bit set, encoded as a
// character of its own (Alt-D as "ä"), which no reader can tell from that
// character typed. Asked (mode 1036), it sends Escape and the key, as the
// key reader expects; the mode it had is saved first and given back on the
// way out. A description with the eight-bit input mode (smm) is of xterm's
// kind; other terminals get nothing.
#pragma once

#include "toolkit/internal/toolkit_only.h"

#include <string>

// Saves the terminal's mode and asks for Alt as Escape and the key.
std::string alt_as_escape_bytes();
// The saved mode back.
std::string alt_mode_back_bytes();
