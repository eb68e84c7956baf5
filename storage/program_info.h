// --help and --version, which every program of the package answers on
// standard output without opening the screen.
#pragma once

#include <optional>
#include <string_view>

struct ProgramInfo {
  std::string_view name;   // "pre_qlo"
  std::string_view usage;  // the --help text, lines ending in '\n'
};

// When arg is --help or --version: prints the usage, or the version line
// ("pre_qlo (Quillo) 1.0.0"), and gives the exit code (0, or 1 when
// standard output could not take it). For any other argument, nothing.
std::optional<int> answer_info_option(const ProgramInfo& info, std::string_view arg);
