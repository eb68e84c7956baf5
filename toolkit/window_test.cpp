// Windows and composition, headless: the create checks and their error
// codes, the display stack, and what the composite screen shows after
// show, raise, hide, refresh and delete.
#include "toolkit/window.h"

#include <gtest/gtest.h>

#include <vector>

#include "toolkit/screen_fixture.h"
#include "toolkit/title.h"

namespace {

using namespace screen_test;

using WindowTest = Screen;

struct CreateCase {
  const char* what;
  win_spec spec;
  int error;
};

TEST_F(WindowTest, CreateRefusesWhatDoesNotFitWithTheRightCode) {
  const CreateCase cases[] = {
      {"border above row 0", spec(0, 5, 3, 10, 0, FRAME_SINGLE), TK_ERR_FRAME},
      {"border left of column 0", spec(5, 0, 3, 10, 0, FRAME_DOUBLE), TK_ERR_FRAME},
      {"border taller than the screen", spec(1, 1, 24, 10, 0, FRAME_SINGLE), TK_ERR_FRAME},
      {"border wider than the screen", spec(1, 1, 3, 79, 0, FRAME_SINGLE), TK_ERR_FRAME},
      {"left shadow off the screen", spec(5, 1, 3, 10, 0, FRAME_SHADOW_LEFT), TK_ERR_FRAME},
      {"right shadow too wide", spec(5, 0, 3, 79, 0, FRAME_SHADOW_RIGHT), TK_ERR_FRAME},
      {"no rows", spec(5, 5, 0, 10), TK_ERR_INTERIOR},
      {"negative columns", spec(5, 5, 3, -4), TK_ERR_INTERIOR},
      {"above the screen", spec(-1, 5, 3, 10), TK_ERR_INTERIOR},
      {"below the screen", spec(23, 5, 3, 10), TK_ERR_INTERIOR},
      {"right of the screen", spec(5, 75, 3, 10), TK_ERR_INTERIOR},
  };
  for (const CreateCase& c : cases) {
    win_spec s = c.spec;
    tk_error = 0;
    EXPECT_EQ(win_create(-1, nullptr, &s, SHOW), -1) << c.what;
    EXPECT_EQ(tk_error, c.error) << c.what;
  }
  // None of the refusals kept a slot: the first window still gets handle 0.
  EXPECT_EQ(make(5, 5, 3, 10), 0);
}

TEST_F(WindowTest, CreateTakesTheLowestFreeSlotAndFixesTheAttribute) {
  win_spec s = spec(2, 2, 2, 2, 0x0000);
  EXPECT_EQ(win_create(-1, nullptr, &s, NO_SHOW), 0);
  EXPECT_EQ(s.attr, 0x0700);  // the caller's record is changed too
  EXPECT_EQ(win_get_spec(0)->attr, 0x0700);
  EXPECT_EQ(win_cell(0, 1, 1), 0x0720);  // filled with blanks in it
  EXPECT_EQ(make(4, 4, 2, 2), 1);
  EXPECT_EQ(make(6, 6, 2, 2), 2);
  win_delete(1, NO_CASCADE);
  EXPECT_EQ(make(8, 8, 2, 2), 1);
}

TEST_F(WindowTest, AllSlotsUsedIsErrorTwo) {
  for (int i = 0; i < WIN_SLOTS; ++i) ASSERT_EQ(make(1, 1, 1, 1, 0x0700, FRAME_NONE, NO_SHOW), i);
  EXPECT_EQ(make(1, 1, 1, 1), -1);
  EXPECT_EQ(tk_error, TK_ERR_SLOTS);
}

TEST_F(WindowTest, BadHandlesAreRefusedWithoutHarm) {
  win_delete(-1, NO_CASCADE);
  const int gone = make(2, 2, 2, 2);
  win_delete(gone, NO_CASCADE);
  for (int win : {gone, 5, 128, -7, 100000}) {
    tk_error = 0;
    EXPECT_EQ(win_show(win, SHOW), -1) << win;
    EXPECT_EQ(tk_error, TK_ERR_HANDLE) << win;
    EXPECT_EQ(win_raise(win), -1);
    EXPECT_EQ(win_puts(win, "x", REFRESH), -1);
    EXPECT_EQ(win_shown(win), 0);
    EXPECT_EQ(win_get_spec(win), nullptr);
    EXPECT_EQ(win_cell(win, 0, 0), 0);
    win_hide(win);
    win_refresh(win);
    win_delete(win, CASCADE);
  }
  EXPECT_EQ(win_top(), -1);
}

TEST_F(WindowTest, HidingTheTopWindowRevealsExactlyWhatLayBelowShadowsIncluded) {
  const int shadowed = make(4, 6, 8, 30, 0x1E00, FRAME_SHADOW_RIGHT);
  win_repc_at(shadowed, 0, 0, 'A', 8 * 30, REFRESH);
  const int bordered = make(9, 30, 6, 24, 0x2F00, FRAME_DOUBLE);
  win_repc_at(bordered, 0, 0, 'B', 6 * 24, REFRESH);
  const auto below = snapshot();
  const int top = make(7, 20, 8, 30, 0x4F00, FRAME_SHADOW);
  win_repc_at(top, 0, 0, 'C', 8 * 30, REFRESH);
  EXPECT_NE(snapshot(), below);
  win_hide(top);
  EXPECT_EQ(snapshot(), below);
  EXPECT_EQ(win_top(), bordered);
  EXPECT_EQ(win_shown(top), 0);
}

TEST_F(WindowTest, WritingIntoAHiddenWindowWithRefreshShowsItOnTop) {
  const int low = make(5, 5, 5, 20);
  const int hidden = make(6, 6, 3, 10, 0x4F00, FRAME_NONE, NO_SHOW);
  EXPECT_EQ(row_text(6, 6, 10), "          ");
  EXPECT_EQ(attr_at(6, 6), 0x1E);
  win_puts_at(hidden, 0, 0, "hello", REFRESH);
  EXPECT_EQ(win_top(), hidden);
  EXPECT_EQ(row_text(6, 6, 10), "hello     ");
  EXPECT_EQ(attr_at(6, 6), 0x4F);
  win_puts_at(low, 1, 0, "no refresh", NO_REFRESH);
  EXPECT_EQ(row_text(6, 5, 1), " ");
}

TEST_F(WindowTest, RefreshingACoveredWindowKeepsTheCoverOnTop) {
  const int low = make(5, 10, 4, 30);
  const int cover = make(6, 20, 2, 10, 0x4F00);
  win_repc_at(cover, 0, 0, 'T', 20, REFRESH);
  win_puts_at(low, 1, 0, "0123456789abcdefghijklmnopqrst", REFRESH);
  EXPECT_EQ(row_text(6, 10, 30), "0123456789TTTTTTTTTTklmnopqrst");
  EXPECT_EQ(win_top(), cover);
}

TEST_F(WindowTest, ShowRaiseAndTheDisplayStack) {
  const int a = make(5, 5, 3, 10);
  const int b = make(6, 8, 3, 10, 0x4F00);
  EXPECT_EQ(win_top(), b);
  win_puts_at(a, 1, 3, "A", NO_REFRESH);
  EXPECT_EQ(win_show(a, SHOW), 0);  // below b: raised
  EXPECT_EQ(win_top(), a);
  EXPECT_EQ(row_text(6, 8, 1), "A");
  EXPECT_EQ(win_raise(b), 0);
  EXPECT_EQ(row_text(6, 8, 1), " ");
  EXPECT_EQ(attr_at(6, 8), 0x4F);
  win_hide(b);
  win_hide(b);  // not on the stack: nothing more
  EXPECT_EQ(win_top(), a);
  EXPECT_EQ(win_raise(b), 0);  // a hidden window raised goes on top
  EXPECT_EQ(win_top(), b);
}

TEST_F(WindowTest, TopWindowRefreshCopiesOnlyItsChangedCells) {
  const int w = make(5, 5, 3, 10);
  // Change the screen under the window's own cell behind its back; a
  // changes-only refresh must not touch it, a whole show would.
  composite().put(5, 5, 0x0758);
  win_putc_at(w, 2, 9, 'z', REFRESH);
  EXPECT_EQ(row_text(5, 5, 1), "X");
  EXPECT_EQ(row_text(7, 14, 1), "z");
  int row = -1, col = -1;
  win_getyx(w, &row, &col);
  EXPECT_EQ(row, 0);  // past the last cell: back to the top-left corner
  EXPECT_EQ(col, 0);
  EXPECT_EQ(screen_cursor_row(), 5);
  EXPECT_EQ(screen_cursor_col(), 5);
}

TEST_F(WindowTest, ABorderBelowTheScreenIsClipped) {
  // top + rows equals the screen height: the interior fits, the bottom
  // border would be row 25.
  const int w = make(20, 10, 5, 20, 0x1E00, FRAME_SINGLE);
  ASSERT_NE(w, -1);
  EXPECT_EQ(row_text(19, 9, 22), "┌────────────────────┐");
  EXPECT_EQ(row_text(24, 9, 22), "│                    │");
  EXPECT_EQ(screen_cell(25, 9), 0);  // nothing outside the image
}

TEST_F(WindowTest, DeleteFreesPadsAndCascades) {
  win_spec base = spec(2, 2, 3, 10);
  pad_spec pad{10, 40, 0x3000};
  const int owner = win_create(-1, &pad, &base, NO_SHOW);
  ASSERT_NE(owner, -1);
  EXPECT_EQ(win_cell(owner, 0, 0), 0x3020);  // the pad's blanks and attribute
  EXPECT_EQ(win_get_spec(owner)->attr, 0x3000);
  win_spec view = spec(10, 2, 3, 10);
  view.pad_row = 7;
  view.pad_col = 30;
  const int viewer = win_create(owner, nullptr, &view, NO_SHOW);
  ASSERT_NE(viewer, -1);
  win_puts_at(viewer, 0, 0, "shared", NO_REFRESH);
  // The owner's rows 0-2 are pad rows 0-2; write where both windows meet.
  win_spec overlap = spec(15, 2, 3, 10);
  overlap.pad_row = 7;
  overlap.pad_col = 30;
  const int twin = win_create(owner, nullptr, &overlap, NO_SHOW);
  EXPECT_EQ(win_row(twin, 0), "shared    ");

  win_spec too_far = spec(15, 2, 4, 11);
  too_far.pad_row = 7;
  too_far.pad_col = 30;
  EXPECT_EQ(win_create(owner, nullptr, &too_far, NO_SHOW), -1);
  EXPECT_EQ(tk_error, TK_ERR_INTERIOR);
  const int plain = make(2, 2, 1, 1);
  EXPECT_EQ(win_create(plain, nullptr, &view, NO_SHOW), -1);
  EXPECT_EQ(tk_error, TK_ERR_NO_PAD);

  win_delete(viewer, NO_CASCADE);  // others remain on the pad: it stays
  EXPECT_EQ(win_row(twin, 0), "shared    ");
  win_delete(owner, CASCADE);  // cascade: the twin goes too
  EXPECT_EQ(win_get_spec(twin), nullptr);
}

TEST_F(WindowTest, AFailedCreateLeavesNoPadInUse) {
  win_spec bad = spec(2, 2, 3, 50);  // wider than its pad
  pad_spec pad{10, 40, 0};
  for (int i = 0; i < 200; ++i) ASSERT_EQ(win_create(-1, &pad, &bad, NO_SHOW), -1);
  EXPECT_EQ(tk_error, TK_ERR_INTERIOR);
  // Had the pads stayed, the buffer slots would be gone by now.
  win_spec good = spec(2, 2, 3, 10);
  EXPECT_NE(win_create(-1, &pad, &good, NO_SHOW), -1);
}

TEST_F(WindowTest, ScreenCloseDeletesEveryWindowAndBlanksTheScreen) {
  make(5, 5, 3, 10, 0x1E00, FRAME_SINGLE);
  make(6, 6, 3, 10, 0x4F00, FRAME_SHADOW_RIGHT);
  screen_close(SCREEN_ONLY);
  EXPECT_EQ(win_top(), -1);
  EXPECT_EQ(win_get_spec(0), nullptr);
  EXPECT_EQ(screen_cell(5, 5), 0x0720);
  EXPECT_EQ(screen_cell(0, 0), 0x0720);
  screen_open(SCREEN_ONLY);
  EXPECT_EQ(make(1, 1, 1, 1), 0);
}

TEST_F(WindowTest, FillAndRedrawRepaintTheBackdropUnderTheWindows) {
  make(5, 5, 2, 4, 0x1E00);
  screen_fill(0x07B2, NO_REDRAW);
  EXPECT_EQ(screen_cell(0, 0), 0x072E);  // not yet redrawn
  screen_redraw();
  EXPECT_EQ(screen_cell(0, 0), 0x07B2);
  EXPECT_EQ(screen_cell(5, 5), 0x1E20);
}

}  // namespace
