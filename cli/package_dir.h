// The package directory a subcommand works in: --package DIR, else QUILLO,
// else the user's package directory, set up as the launcher sets it up.
#pragma once

#include "cli/command_line.h"
#include "storage/package_location.h"

// Chooses the directory. The subcommands never split the package over two
// drives, so its dir is also what the user sees in messages: empty for the
// current directory, else ending in '/'.
PackageLocation chosen_package(const CommandLine& line);
