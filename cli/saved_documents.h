// The saved documents of a package as the subcommands see them: the
// register read as rev_qlo reads it, and a document found by its number.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "storage/register.h"

// Every entry of the package's register; nullopt after a message (no
// register, or it cannot be read).
std::optional<std::vector<RegisterEntry>> read_package_register(const PackageLocation& package);

// The entry of document N (an operand as typed); nullptr after a message.
const RegisterEntry* find_document(const std::vector<RegisterEntry>& entries,
                                   const std::string& number);
