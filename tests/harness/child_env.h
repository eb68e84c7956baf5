// The environment a program under test starts with, and the terminal type it
// will believe in.
#pragma once

#include "tests/harness/terminal.h"

#include <string>
#include <string_view>
#include <vector>

namespace harness::detail {

// `inherited` is a null-terminated list of "NAME=value" (environ).
std::vector<std::string> child_environment(const Options& options, const char* const* inherited);

// The value of TERM in an environment, or empty when it has none.
std::string term_of(const std::vector<std::string>& environment);

}  // namespace harness::detail
