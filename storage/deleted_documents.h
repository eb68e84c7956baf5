// Documents deleted in rev_qlo, kept in the package's deleted/ folder under
// a stem of digits: S.doc, S.ans when answers were kept, and the register
// line as it stood in S.line.
#pragma once

#include <string>
#include <vector>

#include "storage/deleted_folder.h"

struct DeletedDocument {
  std::string stem;         // the digits its files are named by, as restore takes them
  std::string description;  // code page 437, from its register line
  bool answers = false;     // S.ans is kept with it
};

// Every deleted document with its file and its line, by number.
std::vector<DeletedDocument> deleted_documents(const PackageLocation& package);
