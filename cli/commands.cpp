// The dispatch: the subcommand table, quillo help, --help and --version.
#include "cli/commands.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "cli/help.h"
#include "cli/line_dialogs.h"
#include "launcher/launcher.h"

namespace {

// The document's form and place, as assemble and interview write it.
constexpr OptionSpec DOCUMENT_FORMAT{
    .name = "format",
    .value = "FORMAT",
    .help = "doc (default: n.doc's bytes), text, pdf, docx or odt"};
// Shared by assemble, interview and export. deliver_bytes() reads a missing -o as "-", but leaving
// it out and writing "-o -" still differ: chosen_output() lets pdf, docx or odt named with
// --format go to a terminal only for the latter.
constexpr OptionSpec OUTPUT{.name = "output",
                            .short_name = 'o',
                            .value = "OUT",
                            .help = "write to OUT (replaced whole); '-': standard output"};
constexpr OptionSpec PAPER{.name = "paper",
                           .value = "PAPER",
                           .help = "paper of pdf, docx and odt: letter (default) or a4"};

// Rows appear in the help in this order. --package and --help stay out of the list because
// print_command_help() adds COMMON_OPTIONS after it.
constexpr OptionSpec ASSEMBLE_OPTIONS[] = {
    {.name = "answers",
     .short_name = 'a',
     .value = "FILE",
     .help = "the answer file ('-': standard input)"},
    {.name = "allow-missing", .help = "questions without an answer take the empty answer"},
    {.name = "explain", .help = "each part, the answer that brought it and its lines"},
    DOCUMENT_FORMAT,
    OUTPUT,
    PAPER,
};

// Unlike assemble, --answers does not take "-" here: the replies arrive on standard input, so
// interview_order() refuses it as a usage error.
constexpr OptionSpec INTERVIEW_OPTIONS[] = {
    {.name = "answers",
     .short_name = 'a',
     .value = "FILE",
     .help = "offer the answers of an answer file in place"},
    {.name = "answers-out",
     .value = "FILE",
     .help = "write the answers given to FILE, as an answer file"},
    DOCUMENT_FORMAT,
    OUTPUT,
    PAPER,
    {.name = "save", .value = "DESCRIPTION", .help = "save it with its answers, as pre_qlo saves"},
};

// print_command_help() puts a blank line before each paragraph and adds nothing after it, so every
// paragraph has to end in its own newline.
constexpr std::string_view INTERVIEW_DETAILS[] = {
    "Each question is written with the document's title, its prompt, its options\n"
    "numbered, and the answer it already has in brackets; the reply is one line.\n"
    "The conversation goes to standard error when the document goes to standard\n"
    "output (no -o, or -o -), else to standard output. With --save and no -o the\n"
    "document is saved only. An end of input quits, and nothing is written.\n",
    LINE_INTERVIEW_COMMANDS,
};

// Has its own format row because the default and the choices differ from DOCUMENT_FORMAT. It has
// to agree with run_export(), which passes Formats::ALL_BUT_DOC and falls back to TEXT.
constexpr OptionSpec EXPORT_OPTIONS[] = {
    {.name = "format", .value = "FORMAT", .help = "text (the default: UTF-8), pdf, docx or odt"},
    OUTPUT,
    PAPER,
};

// One row drives dispatch, operand checking and help, so a row's name must equal the string its
// run function hands to parse_command_line(). The interview row allows no operand although its
// synopsis shows KIND: an answer file can name the kind, and interview_order() refuses the run
// when neither is given.
constexpr std::array SUBCOMMANDS{
    Subcommand{
        .name = "help",
        .synopsis = "[COMMAND]",
        .operands = {.min = 0, .max = 1},
        .summary = "Show this help, or what COMMAND does and its options.",
        .options = {},
        .run = run_help,
    },
    Subcommand{
        .name = "check",
        .synopsis = "[OPTION]... [DIR]",
        .operands = {.min = 0, .max = 1},
        .summary = "Check a package: its files, questionnaires and every path.",
        .options = {},
        .run = run_check,
    },
    Subcommand{
        .name = "kinds",
        .synopsis = "[OPTION]...",
        .operands = {.min = 0, .max = 0},
        .summary = "List the document kinds: number, questionnaire, title.",
        .options = {},
        .run = run_kinds,
    },
    Subcommand{
        .name = "answers",
        .synopsis = "[OPTION]... KIND",
        .operands = {.min = 1, .max = 1},
        .summary = "Write an answer file to fill in for a document kind.",
        .options = {},
        .run = run_answers,
    },
    Subcommand{
        .name = "assemble",
        .synopsis = "[OPTION]... [KIND] --answers FILE",
        .operands = {.min = 0, .max = 1},
        .summary = "Assemble a document from an answer file.",
        .options = ASSEMBLE_OPTIONS,
        .run = run_assemble,
    },
    Subcommand{
        .name = "interview",
        .synopsis = "[OPTION]... KIND",
        .operands = {.min = 0, .max = 1},
        .summary = "Answer a document's questions line by line, without a screen.",
        .options = INTERVIEW_OPTIONS,
        .run = run_interview_command,
        .details = INTERVIEW_DETAILS,
    },
    Subcommand{
        .name = "list",
        .synopsis = "[OPTION]...",
        .operands = {.min = 0, .max = 0},
        .summary = "List the saved documents: number, answers kept, description.",
        .options = {},
        .run = run_list,
    },
    Subcommand{
        .name = "export",
        .synopsis = "[OPTION]... N",
        .operands = {.min = 1, .max = 1},
        .summary = "Convert saved document N to text, PDF, DOCX or ODT.",
        .options = EXPORT_OPTIONS,
        .run = run_export,
    },
    Subcommand{
        .name = "deleted",
        .synopsis = "[OPTION]...",
        .operands = {.min = 0, .max = 0},
        .summary = "List the deleted documents: number, answers kept, description.",
        .options = {},
        .run = run_deleted,
    },
    Subcommand{
        .name = "restore",
        .synopsis = "[OPTION]... N",
        .operands = {.min = 1, .max = 1},
        .summary = "Put deleted document N back (a new number if N is taken).",
        .options = {},
        .run = run_restore,
    },
};

// The sizes are passed as precisions because a string_view need not end in a null byte.
int unknown(std::string_view what, std::string_view given) {
  std::fprintf(stderr, "quillo: unknown %.*s '%.*s'\nTry 'quillo help'.\n",
               static_cast<int>(what.size()), what.data(), static_cast<int>(given.size()),
               given.data());
  return CLI_USAGE;
}

}  // namespace

std::span<const Subcommand> subcommands() { return SUBCOMMANDS; }

// For names fixed in the code only. A name typed by the user must not come here, since a miss ends
// the process; run_quillo() and print_command_help() search the table themselves for that reason.
const Subcommand& subcommand_named(std::string_view name) {
  for (const Subcommand& s : SUBCOMMANDS)
    if (s.name == name) return s;
  std::abort();  // every name asked for is a row of the table
}

// Moves any leading --package options behind the command's name, then runs the row of that name.
// For "quillo --package D export 3" the package list takes {--package, D}, leaving {export, 3};
// the command then gets {export, --package, D, 3} with argc 4.
int run_quillo(int argc, char** argv) {
  if (argc < 2) return run_launcher();
  // --package DIR before the command is taken as the command's own option.
  std::vector<char*> args(argv + 1, argv + argc);
  std::vector<char*> package;
  // Repeated --package options are all collected, in the order given; the first argument of
  // another kind ends the loop.
  while (!args.empty()) {
    const std::string_view a = args[0];
    // Counts the arguments to move: 2 for "--package D", 1 for "--package=D", 0 for anything else.
    // A last "--package" with no value also gives 0 and is left in args for the check after the
    // loop.
    const std::size_t n = a == "--package" && args.size() > 1 ? 2
                          : a.starts_with("--package=")       ? 1
                                                              : 0;
    if (n == 0) break;
    package.insert(package.end(), args.begin(), args.begin() + static_cast<std::ptrdiff_t>(n));
    args.erase(args.begin(), args.begin() + static_cast<std::ptrdiff_t>(n));
  }
  // Testing for an empty list first keeps args[0] from being read when nothing follows the
  // package.
  if (args.empty() || std::string_view(args[0]) == "--package") {
    std::fprintf(
        stderr, "quillo: %s\nTry 'quillo help'.\n",
        args.empty() ? "a command must follow --package DIR" : "option '--package' needs a value");
    return CLI_USAGE;
  }
  // This views the characters of argv, not the vector's storage, so it stays valid when the
  // insertions below reallocate args.
  const std::string_view first = args[0];
  // Answered only when no --package came before; after one, --help is turned away below like any
  // other option in the command's place.
  if (package.empty() && (first == "--help" || first == "-h")) {
    print_usage();
    return CLI_OK;
  }
  if (package.empty() && first == "--version") {
    print_version();
    return CLI_OK;
  }
  if (first.starts_with('-')) return unknown("option", first);
  // Directly after the name, the package options still come before a "--" among the command's
  // arguments, which would otherwise turn them into operands.
  args.insert(args.begin() + 1, package.begin(), package.end());
  // Keeps the convention of main() that argv[argc] is null; the count passed on leaves this entry
  // out.
  args.push_back(nullptr);
  for (const Subcommand& s : SUBCOMMANDS)
    if (s.name == first) return s.run(static_cast<int>(args.size()) - 1, args.data());
  return unknown("command", first);
}

// Both "quillo help" and "quillo help COMMAND" end here. The table row caps the operands at one,
// so operands[0] is the whole request.
int run_help(int argc, char** argv) {
  const ParseResult parsed = parse_command_line("help", argc, argv);
  if (!parsed.line) return parsed.exit_code;
  if (parsed.line->operands.empty()) {
    print_usage();
    return CLI_OK;
  }
  const std::string& command = parsed.line->operands[0];
  // print_command_help() returns false before it has printed anything, so the unknown-command
  // message is not preceded by half a help text.
  return print_command_help(command) ? CLI_OK : unknown("command", command);
}
