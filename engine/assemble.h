// Document assembly: the template parts of the part list merged with the
// answers, then wrapped in place into lines of at most 66 characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/interview.h"
#include "storage/line_file.h"

inline constexpr int DOCUMENT_WIDTH = 66;
inline constexpr std::string_view AMOUNT_ERROR = "ERROR >>> invalid dollar amount";

// Merges the parts (files "%d.arm" at the template prefix) into document.text
// and wraps them into document's line table. document.count is at least 1.
// The merge stops at 64,000 bytes of text and the wrap at 4000 lines: a
// longer document keeps what fits.
void assemble_document(const InterviewTables& tables, LineTable& document);

// The file of a part of the part list ("%d.arm" at the template prefix).
std::string template_part_path(std::int32_t part);

// The merge pass alone: the paragraphs, each NUL-terminated, then one more
// NUL; returns the end position (the offset of that last NUL).
std::size_t merge_document(const InterviewTables& tables, LineTable& document);

// The wrap pass alone: the merged paragraphs in document.text[0, end) become
// the line table. A run of more than 66 characters without a blank is cut
// after its 66th character.
void wrap_document(LineTable& document, std::size_t end);
