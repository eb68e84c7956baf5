// What DOCX and ODT files say alike: the typeface, and the footer's words.
#pragma once

#include <algorithm>
#include <string_view>

#include "engine/assemble.h"

// Set by every word processor, or by one that metrically matches it.
inline constexpr std::string_view WORD_FONT = "Times New Roman";
inline constexpr int WORD_FONT_POINTS = 12;

// The footer reads "TITLE <tab> Page N of M", N and M filled in by the word
// processor, as the PDF's footer reads (the title where it leaves room).
inline constexpr std::string_view FOOTER_PAGE = "Page ";
inline constexpr std::string_view FOOTER_OF = " of ";

// The title at the footer's left when it leaves room, as on the PDF's
// footer, for four blanks and "Page 99 of 99" in the document's 66 columns;
// else none, so that the page numbers keep to one line.
inline std::string_view footer_title(std::string_view title) {
  constexpr long ROOM = DOCUMENT_WIDTH - 4 - 13;
  const long characters = std::count_if(title.begin(), title.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;  // not a UTF-8 continuation byte
  });
  return characters <= ROOM ? title : std::string_view();
}
