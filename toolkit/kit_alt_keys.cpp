/*
 * Saves and sets terminal mode 1036, later restores it; empty without terminfo's smm.
 */
#include "toolkit/internal/kit_alt_keys.h"

#include "toolkit/internal/kit_terminfo.h"

std::string alt_as_escape_bytes() { return terminfo_has("smm") ? "\x1b[?1036s\x1b[?1036h" : ""; }

std::string alt_mode_back_bytes() { return terminfo_has("smm") ? "\x1b[?1036r" : ""; }
