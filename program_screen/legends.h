// The key legends of every activity, painted on the legend bar. A legend is a
// pair of rows of equal length: the actions and, under each, its keys; 0xB3
// separates columns and 0x18 / 0x19 are the up and down arrows.
#pragma once

#include <string_view>

struct Legend {
  std::string_view actions;
  std::string_view keys;
};

// Nothing on the bar: while a window covers it or the note pad is open.
inline constexpr Legend LEGEND_BLANK{};

// The characters of a keys row that the legend bar highlights: ASCII letters
// and digits and the two arrows.
bool legend_key_glyph(char c);
