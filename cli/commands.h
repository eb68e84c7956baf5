// The subcommands of the quillo program and their dispatch.
#pragma once

#include <span>
#include <string_view>

#include "cli/command_line.h"

// Exit codes of every subcommand.
enum CliExit : int {
  CLI_OK = 0,     // done
  CLI_FAULT = 1,  // faults found, or the job failed
  CLI_USAGE = 2,  // wrong usage
};

// How many operands a subcommand takes.
struct OperandCount {
  std::size_t min = 0;
  std::size_t max = 0;
};

struct Subcommand {
  std::string_view name;
  std::string_view synopsis;            // the arguments after the name, for the usage line
  OperandCount operands;                // the synopsis's, as the parse holds it to them
  std::string_view summary;             // one line in `quillo --help`
  std::span<const OptionSpec> options;  // its own, parsed and in its --help
  // argv[0] is the subcommand's name.
  int (*run)(int argc, char** argv);
  std::span<const std::string_view> details = {};  // paragraphs after the options in its --help
};

// Every subcommand, in the order `quillo --help` lists them.
std::span<const Subcommand> subcommands();
// The row of a subcommand the program has (its run function asks for its own).
const Subcommand& subcommand_named(std::string_view name);

// The whole program: no argument starts the launcher, --help and --version
// answer, anything else names a subcommand.
int run_quillo(int argc, char** argv);

int run_help(int argc, char** argv);
int run_check(int argc, char** argv);
int run_kinds(int argc, char** argv);
int run_answers(int argc, char** argv);
int run_assemble(int argc, char** argv);
int run_interview_command(int argc, char** argv);
int run_list(int argc, char** argv);
int run_export(int argc, char** argv);
int run_deleted(int argc, char** argv);
int run_restore(int argc, char** argv);
