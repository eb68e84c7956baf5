// The message on standard error when a program cannot read a package file
// it needs before the screen opens.
#pragma once

#include <string>
#include <string_view>

#include "storage/file_read.h"

// "<program>: cannot read <full path>: <reason>", then a line saying that
// QUILLO sets the package directory and what it is now, since that is what
// a user who sees the message has to change.
// The file was read as `kind` allows.
std::string unreadable_file_lines(std::string_view program, const std::string& path,
                                  const FileKind& kind);
void report_unreadable(std::string_view program, const std::string& path, const FileKind& kind);
