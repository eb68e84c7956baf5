// What DOCX and ODT files say alike: the typeface, and the footer's words.
#pragma once

#include <string_view>

// Set by every word processor, or by one that metrically matches it.
inline constexpr std::string_view WORD_FONT = "Times New Roman";
inline constexpr int WORD_FONT_POINTS = 12;

// The footer reads "TITLE <tab> Page N of M", N and M filled in by the word
// processor, as the PDF's footer reads.
inline constexpr std::string_view FOOTER_PAGE = "Page ";
inline constexpr std::string_view FOOTER_OF = " of ";
