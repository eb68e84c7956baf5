// What a register line names and how it stands in the file: the document
// file it may open, whether that file may be moved into deleted/, and the
// line's own bytes, which a deleted document keeps.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "storage/register.h"

// The document's path in the package directory; nullopt when the register
// line's file name is not a plain file name (empty, ".", "..", or with '/').
std::optional<std::string> document_path(const PackageLocation& package,
                                         const RegisterEntry& entry);

// A name a deletion may move: digits, then ".doc", and a number other than 0
// (the guide that comes with the package). Anything else a register line
// names (the register itself, a catalogue, a template) is left in place.
bool deletable_document_name(std::string_view name);

// The line of the register text that reads as `entry`, with its line end;
// the entry written out with CR LF when no line does.
std::string register_line_of(std::string_view register_text, const RegisterEntry& entry);

// The register's bytes through the lock's handle; nullopt when unreadable.
std::optional<std::string> locked_text(const RegisterLock& lock);
