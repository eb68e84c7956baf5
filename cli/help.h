// What quillo says about itself: its usage, each command's help, the
// version, and where to report bugs.
#pragma once

#include <string_view>

// quillo --help (and quillo help).
void print_usage();
// quillo COMMAND --help (and quillo help COMMAND); false for no such command.
bool print_command_help(std::string_view command);
// quillo --version.
void print_version();
