// A document as a PDF laid out as a document: an inch of margin on every
// side, the 66 columns filling the width in a monospaced font of the size
// that fits, as many lines a page as fit above a footer "Page N of M" (with
// the title where there is room), each character the glyph the screen
// shows, the text searchable.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "storage/line_file.h"

struct Paper {
  std::string_view name;
  double width = 0;  // points
  double height = 0;
};

inline constexpr Paper PAPER_LETTER{"letter", 612, 792};
inline constexpr Paper PAPER_A4{"a4", 595.276, 841.89};

// The margin on every side of the page, in points.
inline constexpr double PDF_MARGIN = 72;

// "letter" or "a4" (any case).
std::optional<Paper> paper_named(std::string_view name);

// How many lines of the document each page of that paper holds.
int pdf_page_lines(const Paper& paper);

// The PDF's bytes, with title (UTF-8) as its title; empty when cairo failed.
std::string document_pdf(const LineTable& document, std::string_view title, const Paper& paper);
