// GNU-style options of a subcommand: long options with "=VALUE" or a
// separate VALUE, short ones, "--" ending them, operands anywhere; --help
// and --package DIR are accepted by every subcommand.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct OptionSpec {
  const char* name;     // the long name, without "--"
  char short_name = 0;  // 0: none
  bool takes_value = false;
};

struct CommandLine {
  std::map<std::string, std::string, std::less<>> values;  // by long name; a flag holds ""
  std::vector<std::string> operands;

  bool has(std::string_view name) const { return values.contains(name); }
  std::string value(std::string_view name, std::string fallback = {}) const;
};

// What parsing came to: options to run with, or the exit code of a
// subcommand that already answered (its --help: 0) or refused (2, with the
// reason and a hint on standard error).
struct ParseResult {
  std::optional<CommandLine> line;
  int exit_code = 0;
};

// How many operands a subcommand takes; fewer or more is a usage error.
struct OperandCount {
  std::size_t min = 0;
  std::size_t max = 0;
};

ParseResult parse_command_line(std::string_view command, int argc, char** argv,
                               std::span<const OptionSpec> options, OperandCount operands);

// "quillo: COMMAND: message" and the hint to its help on standard error; 2.
int usage_error(std::string_view command, std::string_view message);

// "quillo: message" on standard error, for a failed job; returns 1.
int job_error(std::string_view message);
