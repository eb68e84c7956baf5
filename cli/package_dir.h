// The package directory a subcommand works in: --package DIR, else QUILLO,
// else the user's package directory, set up as the launcher sets it up.
#pragma once

#include <string>

#include "cli/command_line.h"

// Chooses the directory, sets install_dir to it (ending in '/') for the
// engine's readers, and returns it as the user should see it in messages:
// empty for the current directory, else ending in '/'.
std::string use_package_dir(const CommandLine& line);
// The same for a directory named outright (quillo check DIR).
std::string use_package_dir(std::string dir);
