// The command shell of the menu's S item.
#pragma once

#include <string>
#include <string_view>

// The shell to run: `shell_env` (the SHELL variable) when it is an absolute
// path, otherwise the first executable "sh" in an absolute directory of
// `path_env` (PATH). Never the current directory; empty when none is found.
std::string find_shell(const char* shell_env, const char* path_env);

// Runs the user's shell with its own name as the only argument and waits for
// it. The menu's current directory is the same afterwards. The result is as
// spawn_and_wait's (-1: no shell could be started).
int run_shell();
