// Hidden temporary files that a crash left in the package directory: only
// the program's own patterns (".rev_leg.sys.XXXXXX", ".note.pad.XXXXXX",
// ".12.doc.XXXXXX", ..., and ".12.line.XXXXXX", ".12.deleting.XXXXXX" in
// deleted/), removed at start while no other session holds the register's
// lock.
#pragma once

#include <string_view>

#include "storage/package_location.h"

// A directory entry's name that only a write of this package leaves behind.
bool is_leftover_temporary(std::string_view entry);

// Removes the leftovers from the folders of the register, the saved
// documents and the note pad, when the register exists and its lock is free
// at once (a save or a write-back in progress keeps them). A saved
// document's file (or answers) whose register line was written before the
// crash is put in place instead: that save is finished. A deletion or a
// restore that a crash cut off is finished or undone first.
void remove_leftover_temporaries(const PackageLocation& package);
