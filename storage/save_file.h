// Writing a saved document: the document file n.doc (and, for a document
// saved with its answers, n.ans beside it), written and flushed to disk in
// full, and only then its line in the register, so that a register line
// never names a half-written document and no document stays without a line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "storage/line_file.h"
#include "storage/register.h"

// The bytes of a document file n.doc: every line and its CR LF, nothing else.
std::string document_file_bytes(const LineTable& document);

// At least one ASCII letter or digit.
bool description_acceptable(std::string_view description);

struct SaveResult {
  bool saved = false;
  std::string file_name;  // "n.doc" once a number was chosen
  std::string failure;    // why the document was not saved, for the user
  std::string kept_as;    // a replaced document's stem in deleted/; empty when none was replaced
  std::string not_replaced;  // why the document it was to replace stays listed, for the user
};

// Chooses the number under the register lock (one whose n.doc and n.ans are
// not on disk), writes n.doc (CR LF lines) at
// the saved-document prefix, and n.ans with `answers` as its bytes when
// given, then appends "n.doc <description>" to the register. All or
// nothing: when any step fails the register is as it was and neither file
// of this number is left.
SaveResult write_saved_document(const PackageLocation& package, const LineTable& document,
                                std::string_view description,
                                std::optional<std::string_view> answers = std::nullopt);

// The same save taking the place of `replaced`, whose line and files leave
// for deleted/ as a deletion moves them, under the same lock: either the
// new document is saved and the old one kept in deleted/, or neither
// happens. When the old one cannot go (its line is gone already, its file
// is none of a saved document's) the new one is saved beside it.
SaveResult write_replacing_document(const PackageLocation& package, const LineTable& document,
                                    std::string_view description, std::string_view answers,
                                    const RegisterEntry& replaced);
