// Help texts laid out as GNU tools lay theirs: the options in a column
// with at least two blanks before their descriptions.
#include "cli/help.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "cli/commands.h"

namespace {

// One line of the option column.
struct OptionHelp {
  std::string names;  // "-o, --output OUT", or "    --format FORMAT" without a short one
  std::string_view text;
};

// Four blanks stand in for "-o, " when there is no short name, so the long names line up: "-o,
// --output OUT" above "    --format FORMAT".
OptionHelp help_line(const OptionSpec& o) {
  std::string names = o.short_name != 0 ? std::string{'-', o.short_name, ',', ' '} : "    ";
  names += "--" + std::string(o.name);
  if (o.takes_value()) names += " " + std::string(o.value);
  return {.names = names, .text = o.help};
}

constexpr const OptionSpec& HELP_OPTION = COMMON_OPTIONS[1];
// Stops the build if COMMON_OPTIONS is reordered, since HELP_OPTION picks its row by index.
static_assert(std::string_view(HELP_OPTION.name) == "help");

void print_bug_address() { std::printf("\nReport bugs to: <%s>\n", QUILLO_BUG_ADDRESS); }

// Pads each name to the width and adds two blanks. Pass the widest() of the same lines: a longer
// name is not cut but pushes its text out of the column.
void print_column(std::span<const OptionHelp> lines, std::size_t width) {
  for (const OptionHelp& o : lines)
    std::printf("  %-*.*s  %.*s\n", static_cast<int>(width), static_cast<int>(o.names.size()),
                o.names.data(), static_cast<int>(o.text.size()), o.text.data());
}

// Returns the length of the longest name, or the starting value when there are no lines.
std::size_t widest(std::span<const OptionHelp> lines, std::size_t from = 0) {
  for (const OptionHelp& o : lines) from = std::max(from, o.names.size());
  return from;
}

}  // namespace

void print_usage() {
  std::printf(
      "Usage: quillo [COMMAND [OPTION]... [ARGUMENT]...]\n"
      "Prepare legal documents. With no command, start the document menu.\n\n"
      "Commands:\n");
  std::vector<OptionHelp> commands;
  for (const Subcommand& s : subcommands()) commands.push_back({std::string(s.name), s.summary});
  print_column(commands, widest(commands));
  // --version is built on the spot because only run_quillo() answers it; in COMMON_OPTIONS it
  // would show up in every command's help.
  const OptionHelp options[] = {
      help_line(HELP_OPTION),
      help_line({.name = "version", .help = "show the version and exit"}),
  };
  std::printf("\nOptions:\n");
  print_column(options, widest(options));
  std::printf(
      "\n'quillo help COMMAND' describes a command. Exit status: 0 done, 1 faults\n"
      "found or the job failed, 2 wrong usage.\n");
  print_bug_address();
}

// Looks the command up itself instead of calling subcommand_named(), which would abort on a
// mistyped name.
bool print_command_help(std::string_view command) {
  const auto& all = subcommands();
  const auto s =
      std::find_if(all.begin(), all.end(), [&](const Subcommand& c) { return c.name == command; });
  if (s == all.end()) return false;
  std::printf("Usage: quillo %.*s %.*s\n%.*s\n\nOptions:\n", static_cast<int>(s->name.size()),
              s->name.data(), static_cast<int>(s->synopsis.size()), s->synopsis.data(),
              static_cast<int>(s->summary.size()), s->summary.data());
  // The command's own options and the common ones go into one list so that they share a width. For
  // export the longest is "    --format FORMAT" with 19 characters, so with two blanks on either
  // side each description starts in column 24.
  std::vector<OptionHelp> options;
  for (const OptionSpec& o : s->options) options.push_back(help_line(o));
  for (const OptionSpec& o : COMMON_OPTIONS) options.push_back(help_line(o));
  print_column(options, widest(options));
  // The newline comes before the paragraph only; the paragraph's text supplies its own last one.
  for (const std::string_view paragraph : s->details)
    std::printf("\n%.*s", static_cast<int>(paragraph.size()), paragraph.data());
  print_bug_address();
  return true;
}

void print_version() {
  std::printf(
      "quillo (Quillo) %s\n"
      "Copyright (C) 2026 The Quillo authors\n"
      "Licence MIT: <https://opensource.org/licenses/MIT>\n"
      "This is free software: you are free to change and redistribute it.\n"
      "There is NO WARRANTY, to the extent permitted by law.\n",
      QUILLO_VERSION);
}
