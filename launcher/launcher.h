// The launcher behind `quillo` with no arguments: lays out the user's
// package directory from the installed files and starts docmenu in it.
#pragma once

#include <filesystem>

// The user's package directory: $QUILLO_HOME, else
// ${XDG_DATA_HOME:-$HOME/.local/share}/quillo, made absolute. Empty when
// none of these names one.
std::filesystem::path user_package_dir();

// Sets up user_package_dir(), sets QUILLO to it and execs docmenu. Returns
// only when that fails, with the exit code after a message on standard error.
int run_launcher();
