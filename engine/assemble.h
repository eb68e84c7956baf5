// Document assembly: the template parts of the part list merged with the
// answers, then wrapped in place into lines of at most 66 characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/interview.h"
#include "storage/line_file.h"
#include "storage/package_location.h"

inline constexpr int DOCUMENT_WIDTH = 66;
inline constexpr std::string_view AMOUNT_ERROR = "ERROR >>> invalid dollar amount";

// Merges the parts (files "%d.arm" at the package's template prefix) into
// document.text and wraps them into document's line table. document.count
// is at least 1. The merge stops at 64,000 bytes of text and the wrap at
// 4000 lines: a longer document keeps what fits.
void assemble_document(const PackageLocation& package, const InterviewTables& tables,
                       LineTable& document);

// Where a line of an assembled document came from: the part (its index on
// the part list) and the line of the part's template file, counted from 1,
// that gave the line's first character.
struct LineSource {
  std::int16_t part = -1;
  std::int32_t template_line = 0;
};
using LineSources = std::vector<LineSource>;  // one for each document line

// The same document, and the source of each of its lines.
void assemble_document(const PackageLocation& package, const InterviewTables& tables,
                       LineTable& document, LineSources& sources);

// The file name of a part of the part list ("%d.arm"), and its path at the
// template prefix.
std::string template_part_name(std::int32_t part);
std::string template_part_path(const PackageLocation& package, std::int32_t part);

// The merge pass alone: the paragraphs, each NUL-terminated, then one more
// NUL; returns the end position (the offset of that last NUL). With marks,
// each template line's offset in the text is noted there, in text order.
struct MergeMark {
  std::size_t at = 0;
  LineSource source;
};
std::size_t merge_document(const PackageLocation& package, const InterviewTables& tables,
                           LineTable& document, std::vector<MergeMark>* marks = nullptr);

// The wrap pass alone: the merged paragraphs in document.text[0, end) become
// the line table. A run of more than 66 characters without a blank is cut
// after its 66th character. With starts, each line's offset in the merged
// text is noted there.
void wrap_document(LineTable& document, std::size_t end,
                   std::vector<std::size_t>* starts = nullptr);
