// Writing a saved document: the document file n.doc, written and closed in
// full, and only then its line in the register, so that a register line
// never names a half-written document.
#pragma once

#include <string>
#include <string_view>

#include "frame/line_file.h"

// At least one ASCII letter or digit.
bool description_acceptable(std::string_view description);

struct SaveResult {
  bool saved = false;
  std::string file_name;  // "n.doc" once a number was chosen
  std::string failure;    // why the document was not saved, for the user
};

// Chooses the number under the register lock, writes n.doc (CR LF lines) at
// the saved-document prefix and appends "n.doc <description>" to the register.
SaveResult write_saved_document(const LineTable& document, std::string_view description);
