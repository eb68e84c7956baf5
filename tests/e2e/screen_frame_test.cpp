// The screen frame end to end: the title band with and without a subtitle,
// and every legend on the bar, read back cell by cell from the terminal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document_screens/viewer_keys.h"
#include "program_screen/legends.h"
#include "review/saved_view_keys.h"
#include "tests/harness/terminal.h"

namespace {

using harness::Terminal;

constexpr std::string_view PRODUCT_TITLE = "Quillo Legal Forms";
constexpr std::uint8_t BAND = 0x1E;
constexpr std::uint8_t BAR = 0x1B;
constexpr std::uint8_t KEY = 0x1E;
constexpr std::uint8_t BACKDROP = 0x07;

harness::Options probe(std::vector<std::string> args) {
  harness::Options o;
  o.argv = {QUILLO_PROBE};
  o.argv.insert(o.argv.end(), args.begin(), args.end());
  return o;
}

void finish(Terminal& t) {
  t.send_text("q");
  ASSERT_TRUE(t.wait_exit());
  EXPECT_EQ(t.exit_code(), 0);
  EXPECT_TRUE(t.terminal_restored());
}

// Every cell from `first_row` to `last_row` is the dark shade backdrop.
void expect_backdrop(const Terminal& t, int first_row, int last_row) {
  for (int r = first_row; r <= last_row; ++r) {
    for (int c = 0; c < 80; ++c) {
      const auto cell = t.cell(r, c);
      ASSERT_EQ(cell.ch, 0xB2) << r << "," << c;
      ASSERT_EQ(cell.attr, BACKDROP) << r << "," << c;
    }
  }
}

struct TitleCase {
  const char* name;
  std::vector<std::string> args;
  std::string shown;  // the subtitle as it appears on row 2
};

TEST(TitleBand, LineAcrossRowTwoBrokenByTheCentredSubtitle) {
  const TitleCase cases[] = {
      {"no subtitle", {"title_band"}, ""},
      {"one word", {"title_band", "Lease"}, "Lease"},
      {"blanks travel as @", {"title_band", "Sales@Contract"}, "Sales Contract"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Terminal t(probe(c.args));
    const int title_col = 40 - static_cast<int>(PRODUCT_TITLE.size()) / 2;
    ASSERT_TRUE(t.wait_for_text_at(0, title_col, PRODUCT_TITLE)) << t.screen_text();
    ASSERT_TRUE(t.wait_quiet());

    const int sub_col = 40 - static_cast<int>(c.shown.size()) / 2;
    const int sub_end = c.shown.empty() ? sub_col : sub_col + static_cast<int>(c.shown.size());
    for (int col = 0; col < 80; ++col) {
      const auto cell = t.cell(2, col);
      if (col >= sub_col && col < sub_end) {
        EXPECT_EQ(cell.ch, static_cast<unsigned char>(c.shown[col - sub_col])) << col;
        EXPECT_EQ(cell.attr, BAR) << col;
      } else {
        EXPECT_EQ(cell.ch, 0xC4) << col;
        EXPECT_EQ(cell.attr, BAND) << col;
      }
    }
    // Rows 0 and 1 carry the titles on the band's colour from edge to edge.
    EXPECT_NE(t.row_text(1).find_first_not_of(' '), std::string::npos);
    for (int row : {0, 1}) {
      for (int col = 0; col < 80; ++col) EXPECT_EQ(t.cell(row, col).attr, BAND) << row << "," << col;
    }
    expect_backdrop(t, 3, 22);
    // The bar is there and empty until a legend is shown.
    EXPECT_EQ(t.row_text(23), std::string(80, ' '));
    EXPECT_EQ(t.cell(24, 79).attr, BAR);
    finish(t);
  }
}

struct LegendCase {
  const char* name;
  const Legend& legend;
};

// Ordered so that no two neighbours look alike.
const LegendCase LEGENDS[] = {
    {"main_menu", LEGEND_MAIN_MENU},
    {"print_confirm", LEGEND_PRINT_CONFIRM},
    {"catalogue_list", LEGEND_CATALOGUE_LIST},
    {"info_view", LEGEND_INFO_VIEW},
    {"register_list", LEGEND_REGISTER_LIST},
    {"text_answer", LEGEND_TEXT_ANSWER},
    {"description", LEGEND_DESCRIPTION},
    {"choice", LEGEND_CHOICE},
    {"document_view", LEGEND_DOCUMENT_VIEW},
    {"yes_no", LEGEND_YES_NO},
    {"saved_view", LEGEND_SAVED_VIEW},
    {"saved_view_first", LEGEND_SAVED_VIEW_FIRST},
    {"blank", LEGEND_BLANK},
};

bool highlighted(char c) {
  const auto b = static_cast<unsigned char>(c);
  return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == 0x18 ||
         b == 0x19;
}

// Both rows of the bar across the whole width: the legend at its centred
// column, blanks around it (nothing left of the legend before), the actions
// row in the bar's colour and the key letters, digits and arrows in yellow.
void expect_legend(const Terminal& t, const Legend& legend, std::uint8_t bar_attr,
                   std::uint8_t key_attr = KEY) {
  const int column = 40 - static_cast<int>(legend.actions.size()) / 2;
  for (int row = 0; row < 2; ++row) {
    const std::string_view text = row == 0 ? legend.actions : legend.keys;
    for (int col = 0; col < 80; ++col) {
      const int i = col - column;
      const bool inside = i >= 0 && i < static_cast<int>(text.size());
      const char ch = inside ? text[i] : ' ';
      const auto cell = t.cell(23 + row, col);
      EXPECT_EQ(cell.ch, static_cast<unsigned char>(ch)) << "row " << 23 + row << " col " << col;
      const bool key = row == 1 && inside && highlighted(ch);
      EXPECT_EQ(cell.attr, key ? key_attr : bar_attr) << "row " << 23 + row << " col " << col;
    }
  }
}

bool wait_legend(Terminal& t, const Legend& legend) {
  const int column = 40 - static_cast<int>(legend.actions.size()) / 2;
  const std::string blank(80, ' ');
  const bool shown = legend.actions.empty()
                         ? t.wait_for_text_at(23, 0, blank) && t.wait_for_text_at(24, 0, blank)
                         : t.wait_for_text_at(23, column, legend.actions) &&
                               t.wait_for_text_at(24, column, legend.keys);
  return shown && t.wait_quiet();
}

TEST(LegendBar, EveryLegendReplacesTheLastWithItsKeysHighlighted) {
  std::vector<std::string> args{"legend"};
  for (const auto& c : LEGENDS) args.emplace_back(c.name);
  Terminal t(probe(args));
  for (const auto& c : LEGENDS) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(wait_legend(t, c.legend)) << t.row_text(23) << "\n" << t.row_text(24);
    expect_legend(t, c.legend, BAR);
    t.send_text(" ");
  }
  ASSERT_TRUE(t.wait_exit());
  EXPECT_EQ(t.exit_code(), 0);
  EXPECT_TRUE(t.terminal_restored());
}

// The main menu's keys row spelled out: the arrows, H C W S X and the words
// Home, End, Enter and Escape stand out, blanks and separators do not.
TEST(LegendBar, MainMenuHighlightsExactlyItsKeyNames) {
  Terminal t(probe({"legend", "main_menu"}));
  ASSERT_TRUE(wait_legend(t, LEGEND_MAIN_MENU));
  const std::string marks =
      "......#...#.........####.###........#.#.#.#.#...........#####.........######....";
  for (int col = 0; col < 80; ++col) {
    const bool key = t.cell(24, col).attr == KEY;
    EXPECT_EQ(key, marks[col] == '#') << col;
  }
  finish(t);
}

// Without colour the band and bar take the monochrome attribute, and the key
// cells still stand out from it (the terminal shows 0x1E in its own mono
// rendition), every one alike.
TEST(LegendBar, MonochromeKeepsTheKeysApart) {
  auto o = probe({"legend", "saved_view"});
  o.env.push_back("NO_COLOR=1");
  Terminal t(o);
  ASSERT_TRUE(wait_legend(t, LEGEND_SAVED_VIEW));
  const std::uint8_t key_attr = t.cell(24, 2 + 5).attr;  // the up arrow
  EXPECT_NE(key_attr, 0x70);
  expect_legend(t, LEGEND_SAVED_VIEW, 0x70, key_attr);
  EXPECT_EQ(t.cell(0, 0).attr, 0x70);
  expect_backdrop(t, 3, 22);
  finish(t);
}

// On a 43-row display the frame keeps its rows and the rows below the bar
// show the backdrop.
TEST(LegendBar, TallDisplayKeepsTheBarOnRows23And24) {
  auto o = probe({"legend", "document_view"});
  o.term = "ega-pc";
  o.rows = 43;
  Terminal t(o);
  ASSERT_TRUE(wait_legend(t, LEGEND_DOCUMENT_VIEW)) << t.screen_text();
  expect_legend(t, LEGEND_DOCUMENT_VIEW, BAR);
  expect_backdrop(t, 25, 42);
  finish(t);
}

}  // namespace
