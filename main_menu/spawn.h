// Running a child program by its path and waiting for it to end.
#pragma once

#include <string>
#include <vector>

// Starts the program at `path` (no search along PATH) with the argument list
// `argv` (argv[0] included) and waits for it. The result is its exit code,
// 128 + the signal number when a signal ended it, or -1 when it could not be
// started at all, with errno saying why.
int spawn_and_wait(const std::string& path, const std::vector<std::string>& argv);
