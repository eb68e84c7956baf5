// Writing files whole: every byte of a buffer to a descriptor, and replacing
// a file so that a reader finds either all of its old contents or all of the
// new, never a mixture or a truncated file.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

// Writes all of bytes to fd, again after an interrupted or partial write.
// false at the first error; part of the bytes may be written by then.
bool write_all(int fd, std::string_view bytes);

// The permissions a replacement of path keeps: those of the file there, or
// those a plain creation would give when there is none (a temporary file
// alone would be private to its owner).
mode_t kept_permissions(const std::string& path);

// Writes bytes to a hidden temporary file beside path, gives it `mode`,
// flushes it to disk and renames it over path. false on any failure; path
// then keeps its old contents and the temporary file is gone.
bool replace_file(const std::string& path, std::string_view bytes, mode_t mode);
