// The viewer of a saved document: the moves of the document viewer, printing,
// the note pad, Alt-D, and the two ways out of the program.
#pragma once

#include "document_screens/program_end.h"
#include "storage/line_file.h"
#include "storage/package_location.h"
#include "storage/register.h"

// A register entry as its viewer shows it. The first entry is the package's
// own page, which is neither edited, deleted nor told about with W.
struct SavedView {
  const PackageLocation& package;
  const RegisterEntry& entry;
  bool first_entry;
  int window;
  LineTable& document;  // the entry's lines, once loaded
};

// Loads the entry's document and shows it under its description ("Press
// (ESC) for Document Menu" for the first entry) until Escape (Ending::back),
// Alt-D (Ending::delete_entry), E (Ending::edit_entry), 'M' or 'X' (the
// program's ending, for the caller to end it). A document saved with its
// answers says on its bottom border that E edits it.
Ending view_saved_document(const SavedView& shown);
