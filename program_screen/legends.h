// The key legends of every activity, painted on the legend bar. A legend is a
// pair of rows of equal length: the actions and, under each, its keys; 0xB3
// separates columns and 0x18 / 0x19 are the up and down arrows.
#pragma once

#include <string_view>

struct Legend {
  std::string_view actions;
  std::string_view keys;
};

// Defined in legends.cpp with their exact texts.
extern const Legend LEGEND_MAIN_MENU;
extern const Legend LEGEND_CATALOGUE_LIST;
extern const Legend LEGEND_TEXT_ANSWER;
extern const Legend LEGEND_DESCRIPTION;
extern const Legend LEGEND_PRINT_CONFIRM;
extern const Legend LEGEND_REPLACE_CONFIRM;
extern const Legend LEGEND_CHOICE;
extern const Legend LEGEND_YES_NO;
extern const Legend LEGEND_REVIEW;
extern const Legend LEGEND_REVIEW_DONE;
extern const Legend LEGEND_REGISTER_LIST;
extern const Legend LEGEND_DELETED_LIST;
extern const Legend LEGEND_BLANK;

// The characters of a keys row that the legend bar highlights: ASCII letters
// and digits and the two arrows.
bool legend_key_glyph(char c);
