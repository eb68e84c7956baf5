// Inside the toolkit: terminfo asked and used directly, before curses starts
// and after it has ended (apart because <term.h> defines macros such as
// `lines`).
#pragma once

#include "toolkit/internal/toolkit_only.h"

#include <string>
#include <string_view>

// Whether terminfo has an entry of that name and whether it can address the
// cursor (not a dumb or hard-copy type); writes nothing.
enum class TerminfoFit { USABLE, UNKNOWN, CANNOT_ADDRESS };
TerminfoFit terminfo_fit(const char* name);
// The present terminal has this string capability.
bool terminfo_has(const char* cap);
// Writes the capability straight to standard output (curses has been left).
void terminfo_emit(const char* cap);
// The cursor to the top-left corner, straight to standard output.
void terminfo_home();
// Bytes of no capability, straight to standard output.
void emit_bytes(std::string_view bytes);
// The capability's bytes as tputs would send them (padding done), "" when
// the terminal has none.
std::string terminfo_bytes(const char* cap);
