// Taking a saved document out: its register line and its file. The register
// names the files rev_qlo opens and deletes, so only a plain file name in the
// package directory is ever opened or deleted.
#pragma once

#include <optional>
#include <string>

#include "frame/register.h"

// The document's path in the package directory; nullopt when the register
// line's file name is not a plain file name (empty, ".", "..", or with '/').
std::optional<std::string> document_path(const RegisterEntry& entry);

// Removes entry i from the table (the later ones move up, the pick-list items
// follow) and returns it.
RegisterEntry take_out_entry(Register& reg, int i);

// Entry i (never entry 0) leaves the table and the register file; then its
// document file is deleted. false when the register could not be rewritten:
// the register file and the document file are then as they were.
bool delete_saved_document(Register& reg, int i);
