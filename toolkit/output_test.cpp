// The output primitives on a window buffer: win_addch's control characters,
// wrapping, the block operations and their clipping, scrolling and boxes.
#include "toolkit/output.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/screen_fixture.h"

namespace {

using namespace screen_test;

// A 4 x 12 window of its own at (5, 5), hidden, in 0x1E.
class OutputTest : public Screen {
 protected:
  // The fixture is built anew for each test, so no test sees cells or a cursor left by another.
  void SetUp() override {
    Screen::SetUp();
    w = make(5, 5, 4, 12, 0x1E00, FRAME_NONE, NO_SHOW);
  }
  std::vector<std::string> rows() const {
    std::vector<std::string> out;
    for (int r = 0; r < 4; ++r) out.push_back(win_row(w, r));
    return out;
  }
  // Starts from -1 because win_getyx writes nothing for a bad handle; a lost window then shows up
  // as (-1, -1).
  std::pair<int, int> cursor() const {
    int r = -1, c = -1;
    win_getyx(w, &r, &c);
    return {r, c};
  }
  int w = -1;
};

// One string written at (row, col) with tk_raw_ctrl set to raw. All four rows are compared, so a
// stray cell elsewhere fails the case too.
struct PutsCase {
  const char* what;
  int row, col;
  std::string_view text;
  int raw;
  std::vector<std::string> expect;
  std::pair<int, int> cursor;
};

TEST_F(OutputTest, ControlCharactersFollowTheirRules) {
  // In the first case A lands in column 5, the tab fills 6 and 7 and stops at 8, and B leaves the
  // cursor at 9. A tab writes at least one blank, hence the full eight from column 0. From column
  // 10 it fills 10 and 11, wraps to column 0 of the next row and stops there, 0 being a multiple
  // of 8.
  const PutsCase cases[] = {
      {"tab to the next multiple of 8", 0, 5, "A\tB", 0,
       {"     A  B   ", "            ", "            ", "            "}, {0, 9}},
      {"tab at a multiple of 8 goes a full stop", 0, 0, "\tX", 0,
       {"        X   ", "            ", "            ", "            "}, {0, 9}},
      {"tab that meets the row end goes to the next row", 1, 10, "\tY", 0,
       {"            ", "            ", "Y           ", "            "}, {2, 1}},
      {"caret forms", 0, 0, "\x18\x1e\x01\x1b\x1c\x1d\x1f", 0,
       {"^X^~^A^[^\\^]", "^_          ", "            ", "            "}, {1, 2}},
      {"NUL as ^@", 0, 0, std::string_view("a\0b", 3), 0,
       {"a^@b        ", "            ", "            ", "            "}, {0, 4}},
      {"glyphs with tk_raw_ctrl", 0, 0, "\x18\x1e\x01", 1,
       {"↑▲☺         ", "            ", "            ", "            "}, {0, 3}},
      {"backspace stops at column 0 and erases nothing", 0, 2, "ab\b\b\b\bc", 0,
       {"c ab        ", "            ", "            ", "            "}, {0, 1}},
      {"carriage return", 2, 4, "xyz\rQ", 0,
       {"            ", "            ", "Q   xyz     ", "            "}, {2, 1}},
      {"past the last cell to the top-left corner", 3, 10, "abcd", 0,
       {"cd          ", "            ", "            ", "          ab"}, {0, 2}},
  };
  for (const PutsCase& c : cases) {
    // The cases share one window, so the cells of the one before must go; the cursor is set by
    // win_puts_at.
    win_clear(w, ' ', NO_REFRESH);
    tk_raw_ctrl = c.raw;
    win_puts_at(w, c.row, c.col, c.text, NO_REFRESH);
    // The switch is global and would otherwise carry over into later output.
    tk_raw_ctrl = 0;
    EXPECT_EQ(rows(), c.expect) << c.what;
    EXPECT_EQ(cursor(), c.cursor) << c.what;
  }
}

TEST_F(OutputTest, LineFeedClearsTheRestOfTheRowAndWrapsOnTheLast) {
  for (int r = 0; r < 4; ++r) win_puts_at(w, r, 0, "abcdefghijkl", NO_REFRESH);
  // Blanks columns 4 to 11 of the last row, then wraps to the top-left corner without scrolling.
  win_puts_at(w, 3, 4, "\n", NO_REFRESH);
  EXPECT_EQ(win_row(w, 3), "abcd        ");
  EXPECT_EQ(cursor(), std::make_pair(0, 0));
  // The line feed clears only the row it leaves: Z replaces one character of row 2 and the rest of
  // that row stays.
  win_puts_at(w, 1, 2, "\nZ", NO_REFRESH);
  EXPECT_EQ(win_row(w, 1), "ab          ");
  EXPECT_EQ(win_row(w, 2), "Zbcdefghijkl");
}

TEST_F(OutputTest, AttributesOfCellsAndCalls) {
  win_putc_at(w, 0, 0, 'a', NO_REFRESH);
  win_putc_at(w, 0, 1, 0x4F00 | 'b', NO_REFRESH);
  // Continues at the cursor, column 2 after the two cells above: c goes there and the tab fills
  // columns 3 to 7.
  win_puts_attr(w, "c\t", 0x7000, NO_REFRESH);
  // Here the attribute is part of each cell, not the call's attribute, so this checks that the
  // caret form keeps a cell's own high byte.
  win_print_at(w, 1, 0, "d\x01", 0x2A00, NO_REFRESH);
  win_puts_at(w, 2, 0, "\x02", NO_REFRESH);
  EXPECT_EQ(win_cell(w, 0, 0), 0x1E61);
  EXPECT_EQ(win_cell(w, 0, 1), 0x4F62);
  EXPECT_EQ(win_cell(w, 0, 2), 0x7063);
  EXPECT_EQ(win_cell(w, 0, 7), 0x7020);  // the tab's blanks take the call's attribute
  EXPECT_EQ(win_cell(w, 1, 0), 0x2A64);
  EXPECT_EQ(win_cell(w, 1, 1), 0x2A5E);  // '^' of the caret form in the cell's attribute
  EXPECT_EQ(win_cell(w, 2, 1), 0x1E42);  // "^B" in the window's
  win_puts_attr(w, "e", 0x0042, NO_REFRESH);  // no high byte: the window's attribute
  EXPECT_EQ(win_cell(w, 2, 2), 0x1E65);
}

TEST_F(OutputTest, MoveOutsideTheWindowIsIgnored) {
  win_move(w, 1, 3, NO_REFRESH);
  // Valid rows are 0 to 3 and columns 0 to 11; each pair breaks one of the four limits by the
  // least amount.
  for (auto [r, c] : {std::pair{4, 0}, {0, 12}, {-1, 2}, {2, -1}}) {
    EXPECT_EQ(win_move(w, r, c, REFRESH), 0);
    EXPECT_EQ(win_shown(w), 0);  // refresh ignored too
  }
  win_putc_at(w, 4, 0, 'x', NO_REFRESH);  // writes at the old cursor
  EXPECT_EQ(win_cell(w, 1, 3) & 0xFF, 'x');
}

// At column 0 the cursor goes to the last column of the same row, never to the row above.
TEST_F(OutputTest, CursorLeftWrapsWithinTheRow) {
  win_move(w, 3, 0, NO_REFRESH);
  win_cursor_left(w, NO_REFRESH);
  EXPECT_EQ(cursor(), std::make_pair(3, 11));
  win_cursor_left(w, NO_REFRESH);
  EXPECT_EQ(cursor(), std::make_pair(3, 10));
}

TEST_F(OutputTest, RepeatAndPaintWrapAsOutputDoes) {
  // Columns 10 and 11 take two stars, and the other two wrap to columns 0 and 1 of row 1.
  win_repc_at(w, 0, 10, '*', 4, NO_REFRESH);
  EXPECT_EQ(win_row(w, 0), "          **");
  EXPECT_EQ(win_row(w, 1), "**          ");
  // Without the raw switch 0x18 would be stored as the two characters ^X, and there would be no
  // glyph to paint.
  tk_raw_ctrl = 1;
  win_putc_at(w, 1, 5, 0x18, NO_REFRESH);
  tk_raw_ctrl = 0;
  // Paints columns 4 to 6, so column 7 must keep the window's attribute.
  win_paint_at(w, 1, 4, 0x4F00, 3, NO_REFRESH);
  EXPECT_EQ(win_cell(w, 1, 5), 0x4F18);  // the glyph stays a glyph
  EXPECT_EQ(win_cell(w, 1, 6), 0x4F20);
  EXPECT_EQ(win_cell(w, 1, 7), 0x1E20);
  win_paint_at(w, 1, 5, 0x00FF, 1, NO_REFRESH);  // below 256: the window's attribute
  EXPECT_EQ(win_cell(w, 1, 5), 0x1E18);
}

TEST_F(OutputTest, FillAndClearEolClipToTheWindow) {
  // Clipped to rows 0 and 1, columns 0 to 2; the next fill is cut to rows 2 and 3, columns 10 and
  // 11.
  win_fill(w, -3, -3, 1, 2, '#', NO_REFRESH);
  win_fill(w, 2, 10, 99, 99, '%', NO_REFRESH);
  win_fill(w, 0, 8, 0, 6, '!', NO_REFRESH);  // col1 beyond col2: nothing
  win_move(w, 0, 0, NO_REFRESH);
  // Leaves the cursor at (1, 6), where the next call starts again and covers these dashes; that is
  // why none appear in the expected rows.
  win_clear_eol(w, 1, 6, '-', NO_REFRESH);
  win_clear_eol(w, -1, 4, '=', NO_REFRESH);  // no move: from the cursor at (1, 6)
  EXPECT_EQ(rows(), (std::vector<std::string>{"###         ", "###   ======", "          %%", "          %%"}));
  EXPECT_EQ(cursor(), std::make_pair(1, 6));
  EXPECT_EQ(win_cell(w, 0, 0), 0x1E23);
  win_clear(w, 0x7000 | '.', NO_REFRESH);
  EXPECT_EQ(win_row(w, 3), "............");
  EXPECT_EQ(win_cell(w, 3, 3), 0x702E);
}

TEST_F(OutputTest, DeleteAndInsertCellsAndRows) {
  // The leading digit names the row, so the checks can tell which row moved where.
  for (int r = 0; r < 4; ++r)
    win_puts_at(w, r, 0, std::string(1, char('0' + r)) + "bcdefghijkl", NO_REFRESH);
  win_delch(w, 0, 3, '<', NO_REFRESH);
  win_insch(w, 1, 3, '>', NO_REFRESH);
  EXPECT_EQ(win_row(w, 0), "0bcefghijkl<");
  EXPECT_EQ(win_row(w, 1), "1bc>defghijk");
  // Removes the row that holds the inserted '>', moves the two below it up and leaves the cursor
  // at the start of row 1.
  win_delete_line(w, 1, '~', NO_REFRESH);
  EXPECT_EQ(rows(), (std::vector<std::string>{"0bcefghijkl<", "2bcdefghijkl", "3bcdefghijkl", "~~~~~~~~~~~~"}));
  EXPECT_EQ(cursor(), std::make_pair(1, 0));
  win_insert_line(w, 0, '+', NO_REFRESH);
  EXPECT_EQ(rows(), (std::vector<std::string>{"++++++++++++", "0bcefghijkl<", "2bcdefghijkl", "3bcdefghijkl"}));
}

TEST_F(OutputTest, ScrollMovesContentsInFourDirectionsWithoutMovingTheCursor) {
  struct Case {
    int count;
    ScrollDir dir;
    std::vector<std::string> expect;
  };
  // The invalid direction has to stay last: the screen check after the loop expects the picture
  // left by SCROLL_RIGHT, which a refresh in the last case would replace.
  const Case cases[] = {
      {2, SCROLL_UP, {"2bcdefghijkl", "3bcdefghijkl", "            ", "            "}},
      {1, SCROLL_DOWN, {"            ", "0bcdefghijkl", "1bcdefghijkl", "2bcdefghijkl"}},
      {3, SCROLL_LEFT, {"defghijkl   ", "defghijkl   ", "defghijkl   ", "defghijkl   "}},
      {2, SCROLL_RIGHT, {"  0bcdefghij", "  1bcdefghij", "  2bcdefghij", "  3bcdefghij"}},
      {1,
       static_cast<ScrollDir>(4),
       {"0bcdefghijkl", "1bcdefghijkl", "2bcdefghijkl", "3bcdefghijkl"}},
  };
  for (const Case& c : cases) {
    for (int r = 0; r < 4; ++r)
      win_puts_at(w, r, 0, std::string(1, char('0' + r)) + "bcdefghijkl", NO_REFRESH);
    // Set after the rows are written, since filling the last row wraps the cursor to (0, 0).
    win_move(w, 2, 5, NO_REFRESH);
    win_scroll(w, c.count, c.dir, REFRESH);
    EXPECT_EQ(rows(), c.expect) << "dir " << c.dir;
    EXPECT_EQ(cursor(), std::make_pair(2, 5)) << "dir " << c.dir;
    EXPECT_EQ(win_cell(w, 3, 11) & 0xFF00, 0x1E00);
  }
  // With refresh the window is shown and the screen follows it; the
  // direction that does nothing refreshes nothing either.
  EXPECT_EQ(row_text(5, 5, 12), "  0bcdefghij");
}

TEST_F(OutputTest, BoxesDrawInsideAndClipAtTheWindowEdge) {
  win_move(w, 2, 2, NO_REFRESH);
  win_box(w, FRAME_SINGLE, 0x4F00, 0, 0, 3, 4, NO_REFRESH);
  // Covers rows 1 to 5 and columns 9 to 14, so only the top-left corner and parts of the top and
  // left sides fall inside.
  win_box(w, FRAME_DOUBLE, 0x4F00, 1, 9, 5, 6, NO_REFRESH);  // reaches past the bottom and right
  EXPECT_EQ(rows(), (std::vector<std::string>{"┌──┐        ", "│  │     ╔══", "└──┘     ║  ", "         ║  "}));
  EXPECT_EQ(win_cell(w, 0, 0), 0x4FDA);
  EXPECT_EQ(cursor(), std::make_pair(2, 2));
  win_box(w, FRAME_SINGLE, 0, 0, 0, 0, 4, NO_REFRESH);  // no height: nothing
  EXPECT_EQ(win_row(w, 0), "┌──┐        ");
}

TEST_F(OutputTest, OnlyCellsThatDifferCountAsChanged) {
  win_show(w, SHOW);
  win_puts_at(w, 0, 0, "same", REFRESH);
  // Rewriting the same text changes nothing on the screen; a refresh of the
  // top window copies the changed range only.
  composite().put(5, 6, 0x0758);
  // The X put on the screen by hand survives because no buffer cell differs; had the refresh
  // copied the whole row, it would be gone.
  win_puts_at(w, 0, 0, "same", REFRESH);
  EXPECT_EQ(row_text(5, 5, 4), "sXme");
  // Only column 1 differs, a to o, and that is the cell under the X, so this refresh replaces it.
  win_puts_at(w, 0, 0, "some", REFRESH);
  EXPECT_EQ(row_text(5, 5, 4), "some");
}

}  // namespace
