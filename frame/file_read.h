// Reading a whole file into memory, with stdio: the file streams would bring
// the standard library's locale machinery, a good part of a program's
// memory, into the program for one read.
#pragma once

#include <optional>
#include <string>

// The file's bytes, or nothing when it cannot be opened or read (errno
// says why).
std::optional<std::string> read_whole_file(const std::string& path);
