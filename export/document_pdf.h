// A document as a PDF: the printed pages (55 lines each) in a monospaced
// font, each character the glyph the screen shows, the text searchable.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/line_file.h"

struct Paper {
  std::string_view name;
  double width = 0;  // points
  double height = 0;
};

inline constexpr Paper PAPER_LETTER{"letter", 612, 792};
inline constexpr Paper PAPER_A4{"a4", 595.276, 841.89};

// "letter" or "a4" (any case).
std::optional<Paper> paper_named(std::string_view name);

// The PDF's bytes, with title (UTF-8) as its title; empty when cairo failed.
std::string document_pdf(const LineTable& document, std::string_view title, const Paper& paper);
