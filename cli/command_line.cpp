// The option parser behind every subcommand: getopt_long, so that options
// read as every GNU tool reads them, with quiet errors worded here.
#include "cli/command_line.h"

#include <getopt.h>

#include <cstdio>

#include "cli/commands.h"
#include "cli/help.h"

namespace {

// The long names live in the specs; getopt_long reports the index of a long
// option and the character of a short one.
struct Getopt {
  std::vector<OptionSpec> specs;
  std::vector<option> longs;
  std::string shorts = ":";  // leading ':' tells a missing value from an unknown option

  explicit Getopt(std::span<const OptionSpec> options) {
    specs.assign(options.begin(), options.end());
    specs.insert(specs.end(), std::begin(COMMON_OPTIONS), std::end(COMMON_OPTIONS));
    for (const OptionSpec& s : specs) {
      longs.push_back({s.name, s.takes_value() ? required_argument : no_argument, nullptr, 0});
      if (s.short_name != 0) {
        shorts += s.short_name;
        if (s.takes_value()) shorts += ':';
      }
    }
    longs.push_back({});
  }

  const OptionSpec* by_short(int c) const {
    for (const OptionSpec& s : specs)
      if (s.short_name == c) return &s;
    return nullptr;
  }
};

}  // namespace

std::string CommandLine::value(std::string_view name, std::string fallback) const {
  const auto it = values.find(name);
  return it == values.end() ? fallback : it->second;
}

ParseResult parse_command_line(std::string_view command, int argc, char** argv) {
  const Subcommand& subcommand = subcommand_named(command);
  const Getopt g(subcommand.options);
  CommandLine line;
  opterr = 0;
  optind = 0;  // 0 starts getopt afresh, whatever an earlier parse left behind
  for (;;) {
    int index = -1;
    const int c = getopt_long(argc, argv, g.shorts.c_str(), g.longs.data(), &index);
    if (c == -1) break;
    const char* given = argv[optind - 1];
    if (c == '?') return {{}, usage_error(command, std::string("unknown option '") + given + "'")};
    if (c == ':')
      return {{}, usage_error(command, std::string("option '") + given + "' needs a value")};
    const OptionSpec* spec = index >= 0 ? &g.specs[static_cast<std::size_t>(index)] : g.by_short(c);
    line.values[spec->name] = optarg != nullptr ? optarg : "";
  }
  for (int i = optind; i < argc; ++i) line.operands.emplace_back(argv[i]);
  if (line.has("help")) {
    print_command_help(command);
    return {{}, CLI_OK};
  }
  const std::size_t n = line.operands.size();
  const OperandCount operands = subcommand.operands;
  if (n < operands.min) return {{}, usage_error(command, "missing operand")};
  if (n > operands.max)
    return {{}, usage_error(command, "extra operand '" + line.operands[operands.max] + "'")};
  return {std::move(line), CLI_OK};
}

int usage_error(std::string_view command, std::string_view message) {
  std::fprintf(stderr, "quillo: %.*s: %.*s\nTry 'quillo help %.*s'.\n",
               static_cast<int>(command.size()), command.data(), static_cast<int>(message.size()),
               message.data(), static_cast<int>(command.size()), command.data());
  return CLI_USAGE;
}

int job_error(std::string_view message) {
  std::fprintf(stderr, "quillo: %.*s\n", static_cast<int>(message.size()), message.data());
  return CLI_FAULT;
}
