// The wrap undone: a document's lines (all a saved n.doc keeps) read back
// into the paragraphs they were cut from, so that a word processor can flow
// them again.
#pragma once

#include <string>
#include <vector>

#include "storage/line_file.h"

struct WrappedParagraph {
  // The paragraph's characters as the merge left them: its leading blanks,
  // the lines joined where the wrap cut them, the trailing blank of its last
  // line where the wrap kept one. Empty for a blank line.
  std::string text;
  int first_line = 0;  // in the line table
  int lines = 1;
};

// Every line belongs to exactly one paragraph, in order. Joined by NULs the
// texts wrap (wrap_document) into the same lines again.
std::vector<WrappedParagraph> unwrap_document(const LineTable& document);
