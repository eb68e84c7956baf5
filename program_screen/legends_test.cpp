#include "program_screen/legends.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct LegendCase {
  const char* name;
  const Legend& legend;
  int column;  // where both rows start on an 80-column screen
};

const LegendCase LEGENDS[] = {
    {"main menu", LEGEND_MAIN_MENU, 1},
    {"catalogue list", LEGEND_CATALOGUE_LIST, 11},
    {"information view", LEGEND_INFO_VIEW, 17},
    {"text answer", LEGEND_TEXT_ANSWER, 0},
    {"description", LEGEND_DESCRIPTION, 10},
    {"print confirm", LEGEND_PRINT_CONFIRM, 24},
    {"replace confirm", LEGEND_REPLACE_CONFIRM, 22},
    {"choice", LEGEND_CHOICE, 4},
    {"yes/no", LEGEND_YES_NO, 4},
    {"review", LEGEND_REVIEW, 11},
    {"review, every answer given", LEGEND_REVIEW_DONE, 10},
    {"document view", LEGEND_DOCUMENT_VIEW, 3},
    {"register list", LEGEND_REGISTER_LIST, 11},
    {"deleted list", LEGEND_DELETED_LIST, 9},
    {"saved view", LEGEND_SAVED_VIEW, 2},
    {"saved view, first entry", LEGEND_SAVED_VIEW_FIRST, 6},
    {"blank", LEGEND_BLANK, 40},
};

// Each key name stands under its action: the rows are of one length, their
// separators sit in the same columns, and the centred position is the one the
// bar is laid out for.
TEST(Legends, RowsLineUpAndCentreOnTheirColumn) {
  for (const auto& c : LEGENDS) {
    const auto& [actions, keys] = c.legend;
    EXPECT_EQ(actions.size(), keys.size()) << c.name;
    EXPECT_EQ(80 / 2 - static_cast<int>(actions.size()) / 2, c.column) << c.name;
    for (std::size_t i = 0; i < actions.size() && i < keys.size(); ++i) {
      EXPECT_EQ(actions[i] == '\xB3', keys[i] == '\xB3') << c.name << " at " << i;
    }
    if (!actions.empty()) {
      EXPECT_EQ(actions.front(), '\xB3') << c.name;
      EXPECT_EQ(actions.back(), '\xB3') << c.name;
    }
    for (char ch : std::string(actions) + std::string(keys)) {
      const auto byte = static_cast<unsigned char>(ch);
      EXPECT_TRUE((byte >= 0x20 && byte < 0x7F) || byte == 0xB3 || byte == 0x18 || byte == 0x19)
          << c.name << " holds byte " << int(byte);
    }
  }
}

// Two rows spelled out byte by byte, so that the glyph conversion itself is
// checked and not only its consistency.
TEST(Legends, BytesOfTheArrowsAndSeparators) {
  EXPECT_EQ(LEGEND_MAIN_MENU.keys,
            "\xB3    \x18   \x19     \xB3   Home End    \xB3   H C W S X    \xB3"
            "      Enter      \xB3  Escape   \xB3");
  EXPECT_EQ(LEGEND_PRINT_CONFIRM.actions, "\xB3Select Yes/No\xB3Process\xB3" "Document\xB3");
  EXPECT_EQ(LEGEND_SAVED_VIEW.keys,
            "\xB3    \x18   \x19     \xB3 Pgup  Pgdn \xB3 Home  End\xB3  P  \xB3 Alt d\xB3"
            "   F2   \xB3   Escape    \xB3");
  EXPECT_TRUE(LEGEND_BLANK.actions.empty());
  EXPECT_TRUE(LEGEND_BLANK.keys.empty());
}

TEST(Legends, TheTwoListLegendsDifferOnlyInHomeAndEnd) {
  EXPECT_EQ(LEGEND_CATALOGUE_LIST.actions, LEGEND_REGISTER_LIST.actions);
  EXPECT_NE(LEGEND_CATALOGUE_LIST.keys, LEGEND_REGISTER_LIST.keys);
  EXPECT_NE(LEGEND_CATALOGUE_LIST.keys.find("  Home   End   "), std::string_view::npos);
  EXPECT_NE(LEGEND_REGISTER_LIST.keys.find("   Home End    "), std::string_view::npos);
}

TEST(Legends, KeyGlyphsAreLettersDigitsAndArrows) {
  // Which cells of the saved-view keys row stand out: "Alt d" letter by
  // letter, its blank not, the arrows and F2's digit too.
  std::string marks;
  for (char c : LEGEND_SAVED_VIEW.keys) marks += legend_key_glyph(c) ? '#' : '.';
  EXPECT_EQ(marks,
            ".....#...#.......####..####...####..###...#....###.#....##.......######.....");
  for (char c : {' ', '\xB3', '/', '-', '\x1A', '\x80', '\xE0'}) {
    EXPECT_FALSE(legend_key_glyph(c)) << int(static_cast<unsigned char>(c));
  }
}

}  // namespace
