// Documents deleted in rev_qlo, kept in the package's deleted/ folder:
// deleted/n.doc, deleted/n.ans when answers were kept, and the register line
// as it stood in deleted/n.line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "storage/startup.h"  // DELETED_FOLDER

struct DeletedDocument {
  long number = 0;
  std::string description;  // code page 437, from its register line
  bool answers = false;     // n.ans is kept with it
};

// Every deleted document with its file and its line, by number.
std::vector<DeletedDocument> deleted_documents();

struct Restoration {
  long number = -1;   // the number it has again; -1 when it was not restored
  std::string error;  // why not, for the user
};

// Puts deleted document n back: its files moved into the package and its
// register line appended under the register's lock. It takes the number of
// its line back unless a register line holds that number again; then it takes the next
// the register hands out, its files renamed to match. Nothing is ever
// overwritten: a file already in the way stops the restore, and whatever
// was moved goes back.
Restoration restore_document(long n);
