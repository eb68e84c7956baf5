// Inside the toolkit: the byte sequences terminals commonly send for the keys
// the programs use, whatever their terminfo entry promises. A terminal
// multiplexer (tmux, screen) sends its own encodings under any TERM set
// inside it, and consoles differ among themselves, so the key reader knows
// them all beside what terminfo names.
#pragma once

#include "toolkit/internal/toolkit_only.h"

#include <string>
#include <vector>

struct KeyEncoding {
  std::string bytes;  // ESC and what follows, as the terminal sends it
  int value;          // the PC key value (keys.h), never 0
};

// Every encoding of the cursor keys (normal and application mode, xterm and
// rxvt modifiers), Home and End (ESC[H ESC[F ESC OH ESC OF ESC[1~ ESC[4~
// ESC[7~ ESC[8~), Insert, Delete, PgUp, PgDn, Shift-Tab and F1-F11 (xterm,
// VT220, Linux console and rxvt forms, with Shift, Ctrl and Alt where the PC
// has a value for the combination). Each byte string appears once; where two
// terminals give one string different meanings (rxvt's Shift-F1 is the
// VT220's F11) the meaning most terminals give wins.
std::vector<KeyEncoding> common_key_encodings();
