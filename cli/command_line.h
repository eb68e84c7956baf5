// GNU-style options of a subcommand: long options with "=VALUE" or a
// separate VALUE, short ones, "--" ending them, operands anywhere; --help
// and --package DIR are accepted by every subcommand.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An option as it is parsed and as its command's help names it.
struct OptionSpec {
  const char* name;             // the long name, without "--"
  char short_name = 0;          // 0: none
  std::string_view value = {};  // its value's name in the help ("FILE"); empty: a flag
  std::string_view help = {};   // what it does, for the help's option column

  bool takes_value() const { return !value.empty(); }
};

// Every subcommand takes these, after its own.
inline constexpr OptionSpec COMMON_OPTIONS[] = {
    {.name = "package", .value = "DIR", .help = "the package (else $QUILLO, else your own)"},
    {.name = "help", .short_name = 'h', .help = "show this help and exit"},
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

// The command line of the subcommand `command` (argv[0] its name), read
// against the options and the operand count of its row in the table of
// subcommands; too few or too many operands are a usage error.
ParseResult parse_command_line(std::string_view command, int argc, char** argv);

// "quillo: COMMAND: message" and the hint to its help on standard error; 2.
int usage_error(std::string_view command, std::string_view message);

// "quillo: message" on standard error, for a failed job; returns 1.
int job_error(std::string_view message);
