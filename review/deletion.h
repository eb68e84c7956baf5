// Taking a saved document out: its register line and its files. The register
// names the files rev_qlo opens and deletes, so only a plain file name in the
// package directory is ever opened, and only a saved document's name (a
// number and ".doc", never entry 0's, never the shipped 0.doc) is deleted.
// A deleted document is kept in the folder deleted/ of the package
// directory, where no register line can reach it (see deleted_folder).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "storage/register.h"
#include "storage/register_lines.h"

// Removes entry i from the table (the later ones move up, the pick-list items
// follow) and returns it.
RegisterEntry take_out_entry(Register& reg, int i);

struct Deletion {
  enum Result {
    KEPT,             // entry 0, the guide: nothing done
    DELETED,          // line gone, files kept in deleted/ (or there were none)
    LINE_ONLY,        // the line gone, its file left (no saved document's name, or no plain file)
    ALREADY_DELETED,  // another session took the line out first
    FAILED,           // refused: nothing changed
  } result = DELETED;
  std::string reason;  // for failed: which file and why, for the user
  std::string kept_as;  // for deleted: the stem its files are kept under in deleted/, if any
};

// Entry i (never entry 0) leaves the register, its document file and its
// answers file moved into deleted/ with the line where its name allows, all
// under the register lock. A document is never removed: when deleted/
// cannot take its files (no folder, no permission, the disk full) nothing
// changes and the deletion fails with the reason. Unless it was deleted,
// the table is read from the register file again, so that the list shows
// what the file holds.
Deletion delete_saved_document(const PackageLocation& package, Register& reg, int i);
