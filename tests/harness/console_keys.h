// What the consoles other than xterm send for the keys where they differ, so
// that a program told it runs on such a console gets the keys it expects.
#pragma once

#include "tests/harness/terminal.h"

#include <optional>
#include <string_view>

namespace harness::detail {

// `term` is the program's TERM (empty: unset). No value: send as xterm does.
std::optional<std::string_view> console_key(std::string_view term, Key key);

}  // namespace harness::detail
