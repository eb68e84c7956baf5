// The screen frame end to end: the title band with and without a subtitle,
// and every legend on the bar, read back cell by cell from the terminal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "create/answer_review_keys.h"
#include "create/catalogue_keys.h"
#include "create/question_keys.h"
#include "document_screens/print_keys.h"
#include "document_screens/save_keys.h"
#include "document_screens/viewer_keys.h"
#include "main_menu/main_menu_keys.h"
#include "program_screen/legends.h"
#include "review/document_list_keys.h"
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

// A legend text in the bytes the terminal shows: code page 437, with the
// arrows at 0x18 and 0x19, where the legends put them.
std::string pc_bytes(std::string_view utf8) {
  std::string text(utf8);
  for (const auto& [glyph, byte] : {std::pair{"↑", "\x18"}, std::pair{"↓", "\x19"}}) {
    for (std::size_t at; (at = text.find(glyph)) != std::string::npos;) text.replace(at, 3, byte);
  }
  return harness::to_cp437(text);
}

// The names of the keys each shown cell of a binding table stands for, as
// the terminal shows them.
template <typename Table>
std::vector<std::vector<std::string>> bound_keys(const Table& table) {
  std::vector<std::vector<std::string>> cells;
  for (const auto& binding : table) {
    if (!binding.cell.action.empty()) {
      cells.emplace_back();
    } else if (!binding.named_before) {
      continue;
    }
    for (int k : binding.keys) cells.back().push_back(pc_bytes(key_legend_name(k)));
  }
  return cells;
}

// Each legend as the user reads it, and the keys its dialog binds under
// each cell.
struct LegendCase {
  const char* name;
  std::string_view actions;
  std::string_view keys;
  std::vector<std::vector<std::string>> bound;
};

// Ordered so that no two neighbours look alike.
const LegendCase LEGENDS[] = {
    {"main_menu", "│Scroll up/down│List top/bottom│Select by letter│Process selection│Exit to DOS│",
     "│    ↑   ↓     │   Home End    │   H C W S X    │      Enter      │  Escape   │",
     bound_keys(MAIN_MENU_KEYS)},
    {"print_confirm", "│Select Yes/No│Process│Document│", "│    ↑   ↓    │ Enter │ Escape │",
     bound_keys(PRINT_CONFIRM_KEYS)},
    {"catalogue_list", "│Scroll up/down│List top/bottom│Select document│Main menu│",
     "│    ↑   ↓     │  Home   End   │     Enter     │ Escape  │", bound_keys(CATALOGUE_LIST_KEYS)},
    {"info_view", "│Scroll up/down│List top/bottom│Document menu│",
     "│    ↑   ↓     │  Home   End   │   Escape    │", bound_keys(INFO_VIEW_KEYS)},
    {"register_list", "│Scroll up/down│List top/bottom│Select document│Main menu│",
     "│    ↑   ↓     │   Home End    │     Enter     │ Escape  │", bound_keys(REGISTER_LIST_KEYS)},
    {"text_answer",
     "│  Data  │Delete char│Continue/cancel│Process│Previous│Keep answers│Help│Review│",
     "│Keyboard│ Backspace │  Tab  Escape  │ Enter │  PgUp  │    F10     │ F1 │  F9  │",
     bound_keys(TEXT_ANSWER_KEYS)},
    {"replace_confirm", "│Replace/keep both│Process│Document│",
     "│      ↑   ↓      │ Enter │ Escape │", bound_keys(REPLACE_CONFIRM_KEYS)},
    {"description", "│Description│Delete char│Continue/cancel│Save │Document menu│",
     "│  Keyboard │ Backspace │      Tab      │Enter│   Escape    │", bound_keys(DESCRIPTION_KEYS)},
    {"choice", "│Select choice│Continue/cancel│Process│Previous│Keep answers│Help│Review│",
     "│    ↑   ↓    │  Tab  Escape  │ Enter │  PgUp  │    F10     │ F1 │  F9  │",
     bound_keys(CHOICE_KEYS)},
    {"deleted_list", "│Scroll up/down│List top/bottom│Restore document│Document list│",
     "│    ↑   ↓     │   Home End    │     Enter      │   Escape    │",
     bound_keys(DELETED_LIST_KEYS)},
    {"document_view", "│Scroll up/down│Page up/down│Top/bottom│Print│Save│Note pad│Document menu│",
     "│    ↑   ↓     │ Pgup  Pgdn │ Home  End│  P  │ S  │   F2   │   Escape    │",
     bound_keys(DOCUMENT_VIEW_KEYS)},
    {"yes_no", "│Select Yes/No│Continue/cancel│Process│Previous│Keep answers│Help│Review│",
     "│    ↑   ↓    │  Tab  Escape  │ Enter │  PgUp  │    F10     │ F1 │  F9  │",
     bound_keys(YES_NO_KEYS)},
    {"review", "│Scroll up/down│List top/bottom│Change answer│Close review│",
     "│    ↑   ↓     │   Home End    │    Enter    │F10  Escape │", bound_keys(REVIEW_KEYS)},
    {"review_done", "│Scroll up/down│List top/bottom│Change answer│Make document│",
     "│    ↑   ↓     │   Home End    │    Enter    │ F10  Escape │", bound_keys(REVIEW_DONE_KEYS)},
    {"saved_view", "│Scroll up/down│Page up/down│Top/bottom│Print│Delete│Note pad│Document menu│",
     "│    ↑   ↓     │ Pgup  Pgdn │ Home  End│  P  │ Alt d│   F2   │   Escape    │",
     bound_keys(SAVED_VIEW_KEYS)},
    {"saved_view_first", "│Scroll up/down│Page up/down│Top/bottom│Print│Note pad│Document menu│",
     "│    ↑   ↓     │ Pgup  Pgdn │ Home  End│  P  │   F2   │   Escape    │",
     bound_keys(SAVED_VIEW_FIRST_KEYS)},
    {"blank", "", "", {}},
};

bool highlighted(char c) {
  const auto b = static_cast<unsigned char>(c);
  return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == 0x18 ||
         b == 0x19;
}

// Where the painted legend starts: its first cell that is not a blank; 80
// for an empty bar.
int legend_column(const Terminal& t) {
  const std::size_t first = t.row_text(23).find_first_not_of(' ');
  return first == std::string::npos ? 80 : static_cast<int>(first);
}

// The legend's cells in the painted keys row, between its separators.
std::vector<std::string> painted_cells(const Terminal& t, int column, std::size_t width) {
  std::vector<std::string> cells;
  const std::string row = t.text_at(24, column, static_cast<int>(width));
  for (std::size_t at = 1; at < row.size();) {
    const std::size_t end = row.find('\xB3', at);
    if (end == std::string::npos) break;
    cells.push_back(row.substr(at, end - at));
    at = end + 1;
  }
  return cells;
}

bool names(std::string cell, std::string name) {
  const auto upper = [](std::string& s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  };
  upper(cell);
  upper(name);
  return cell.find(name) != std::string::npos;
}

// Both rows of the bar across the whole width: the legend as the user reads
// it, centred (an odd one a blank further right), blanks around it, the
// actions row in the bar's colour and the key letters, digits and arrows in
// yellow; under each cell the names of the keys its dialog binds there.
void expect_legend(const Terminal& t, const LegendCase& c, std::uint8_t bar_attr,
                   std::uint8_t key_attr = KEY) {
  const std::string actions = pc_bytes(c.actions);
  const std::string keys = pc_bytes(c.keys);
  const int column = legend_column(t);
  if (!actions.empty()) {
    const int right_margin = 80 - column - static_cast<int>(actions.size());
    EXPECT_TRUE(column - right_margin == 0 || column - right_margin == 1)
        << "starts at " << column << " and leaves " << right_margin << " on the right";
  }
  for (int row = 0; row < 2; ++row) {
    const std::string& text = row == 0 ? actions : keys;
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
  const std::vector<std::string> cells = painted_cells(t, column, keys.size());
  ASSERT_EQ(cells.size(), c.bound.size());
  for (std::size_t i = 0; i < cells.size(); ++i) {
    for (const std::string& name : c.bound[i]) {
      EXPECT_TRUE(names(cells[i], name)) << "cell " << i << " '" << cells[i] << "' lacks " << name;
    }
  }
}

bool wait_legend(Terminal& t, const LegendCase& c) {
  const std::string blank(80, ' ');
  const bool shown =
      c.actions.empty() ? t.wait_for_text_at(23, 0, blank) && t.wait_for_text_at(24, 0, blank)
                        : t.wait_for_text(pc_bytes(c.actions)) && t.wait_for_text(pc_bytes(c.keys));
  return shown && t.wait_quiet();
}

const LegendCase& legend_case(std::string_view name) {
  return *std::ranges::find(LEGENDS, name, &LegendCase::name);
}

TEST(LegendBar, EveryLegendReplacesTheLastWithItsKeysHighlighted) {
  std::vector<std::string> args{"legend"};
  for (const auto& c : LEGENDS) args.emplace_back(c.name);
  Terminal t(probe(args));
  for (const auto& c : LEGENDS) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(wait_legend(t, c)) << t.row_text(23) << "\n" << t.row_text(24);
    expect_legend(t, c, BAR);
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
  ASSERT_TRUE(wait_legend(t, legend_case("main_menu")));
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
  ASSERT_TRUE(wait_legend(t, legend_case("saved_view")));
  const std::uint8_t key_attr = t.cell(24, 2 + 5).attr;  // the up arrow
  EXPECT_NE(key_attr, 0x70);
  expect_legend(t, legend_case("saved_view"), 0x70, key_attr);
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
  ASSERT_TRUE(wait_legend(t, legend_case("document_view"))) << t.screen_text();
  expect_legend(t, legend_case("document_view"), BAR);
  expect_backdrop(t, 25, 42);
  finish(t);
}

}  // namespace
