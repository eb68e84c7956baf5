// Document assembly: the template parts of the part list merged with the
// answers, then wrapped in place into lines of at most 66 characters.
#pragma once

#include <cstddef>

#include "create/interview.h"
#include "frame/line_file.h"

inline constexpr int DOCUMENT_WIDTH = 66;

// Merges the parts (files "%d.arm" at the template prefix) into document.text
// and wraps them into document's line table. document.count is at least 1.
void assemble_document(const InterviewTables& tables, LineTable& document);

// The wrap pass alone: the merged paragraphs in document.text[0, end) become
// the line table.
void wrap_document(LineTable& document, std::size_t end);
