// Inside the toolkit: which glyphs the terminal repeats with terminfo's
// rep. TERM cannot tell: a multiplexer or a remote shell hands on an entry
// whose rep its own emulator ignores, or honours for ASCII only, and a
// writer that believes it draws one glyph where a run was meant. So the
// terminal is asked, before the first paint.
#pragma once

#include "toolkit/internal/toolkit_only.h"

#include <string>
#include <vector>

#include "toolkit/internal/kit_writer.h"

enum class RepeatSetting { PROBE, ON, OFF };

// QUILLO_REP's value (null when unset): "on" takes terminfo at its word,
// "off" never repeats, anything else asks the terminal.
RepeatSetting repeat_setting(const char* value);

// What the probe's reports prove, by their columns: the ASCII run's first,
// then the multi-byte run's where that was asked. A kind repeats only when
// its report came and shows the cursor past all the run's cells.
Repeats proven_repeats(const std::vector<int>& columns, bool multibyte_asked);

// The glyphs the terminal repeats, as QUILLO_REP says or as the terminal
// answers the writer's own repeat strings (sent with `send`). Keys typed
// meanwhile go back to the key reader in their order; reports that do not
// come in time are left for the key reader to drop.
Repeats settle_repeats(const TermWriter& writer, bool utf8, void (*send)(const std::string&));
