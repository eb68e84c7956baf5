// note.pad on disk: read whole at the first opening, and replaced at the
// write-back only by a complete new file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The file's bytes; nullopt when it cannot be read.
std::optional<std::string> read_note_pad(const std::string& path);

// Writes bytes to a temporary file beside path, flushes it to disk and renames
// it over path. false on any failure; path then keeps its old contents.
bool replace_note_pad(const std::string& path, std::string_view bytes);
