// Borders, shadows and titles as the composition draws them, and win_title's
// checks.
#include <gtest/gtest.h>

#include "toolkit/screen_fixture.h"
#include "toolkit/title.h"

namespace {

using namespace screen_test;

using FramesTest = Screen;

// The border lies outside the 2 by 2 interior: rows 4 to 7 and columns 4 to 7 for a window at (5,
// 5). The last two cases set only 0x02 or 0x20, which doubles the horizontal or the vertical lines
// alone and needs the mixed corners.
TEST_F(FramesTest, BorderStylesUseTheCornerTable) {
  struct Case {
    FrameStyle frame;
    const char* top;
    const char* side;
    const char* bottom;
  };
  const Case cases[] = {
      {FRAME_SINGLE, "┌──┐", "│", "└──┘"},
      {FRAME_DOUBLE, "╔══╗", "║", "╚══╝"},
      {static_cast<FrameStyle>(0x02), "╒══╕", "│", "╘══╛"},
      {static_cast<FrameStyle>(0x20), "╓──╖", "║", "╙──╜"},
  };
  for (const Case& c : cases) {
    const int w = make(5, 5, 2, 2, 0x1E00, c.frame);
    EXPECT_EQ(row_text(4, 4, 4), c.top) << int(c.frame);
    EXPECT_EQ(row_text(5, 4, 1), c.side) << int(c.frame);
    EXPECT_EQ(row_text(6, 7, 1), c.side) << int(c.frame);
    EXPECT_EQ(row_text(7, 4, 4), c.bottom) << int(c.frame);
    EXPECT_EQ(attr_at(4, 4), 0x0F);  // frame_attr
    EXPECT_EQ(attr_at(5, 5), 0x1E);
    // Each case draws at the same place, so the window has to go before the next one.
    win_delete(w, NO_CASCADE);
  }
}

TEST_F(FramesTest, ShadowsLieRightOrLeftAsBlanksInGrey) {
  make(3, 4, 3, 6, 0x4F00, FRAME_SHADOW_RIGHT);
  // Right shadow: two columns beside rows top+1..top+rows, and the row below
  // from left+2.
  const char* right[] = {
      "..      ....",  // row 3: interior only
      "..        ..",  // rows 4, 5: interior and shadow
      "..        ..",
      "....      ..",  // row 6: shadow from column 6
  };
  // Reading starts at column 2. The window covers columns 4 to 9, so the side shadow takes columns
  // 10 and 11, and the row below is dark from column 6 on.
  for (int r = 0; r < 4; ++r) EXPECT_EQ(row_text(3 + r, 2, 12), right[r]) << r;
  EXPECT_EQ(attr_at(4, 10), 0x07);
  EXPECT_EQ(attr_at(6, 6), 0x07);
  // A new screen removes the first window and its shadow. It is filled with dots because shadow
  // cells are blanks and would not show on a blank background.
  screen_close(SCREEN_ONLY);
  screen_open(SCREEN_ONLY);
  screen_fill(0x0700 | '.', REDRAW);
  make(3, 4, 3, 6, 0x4F00, FRAME_SHADOW_LEFT);
  const char* left[] = {
      "..      ....",
      "        ....",
      "        ....",
      "      ......",  // row 6: columns 2 to left+cols-3
  };
  for (int r = 0; r < 4; ++r) EXPECT_EQ(row_text(3 + r, 2, 12), left[r]) << r;
}

TEST_F(FramesTest, TitlesAlignOnEitherBorder) {
  struct Case {
    TitleEdge on_top;
    TitleAlign align;
    const char* text;
    int row;
    const char* border;
  };
  // A 10-column window at (5, 5): top border row 4, bottom border row 8.
  const Case cases[] = {
      {TITLE_TOP, ALIGN_LEFT, "Ab", 4, "┌Ab────────┐"},
      {TITLE_TOP, ALIGN_CENTRE, "Ab", 4, "┌────Ab────┐"},
      {TITLE_TOP, ALIGN_CENTRE, "Abc", 4, "┌────Abc───┐"},
      {TITLE_TOP, ALIGN_RIGHT, "Ab", 4, "┌────────Ab┐"},
      {TITLE_BOTTOM, ALIGN_RIGHT, "Ab", 8, "└────────Ab┘"},
      {TITLE_BOTTOM, static_cast<TitleAlign>(7), "Abc", 8, "└───────Abc┘"},
      {TITLE_TOP, ALIGN_CENTRE, "A title longer", 4, "┌A title lo┐"},
      {TITLE_TOP, ALIGN_RIGHT, "A title longer", 4, "┌A title lo┐"},
  };
  for (const Case& c : cases) {
    const int w = make(5, 5, 3, 10, 0x1E00, FRAME_SINGLE);
    title_spec t{};
    t.text = c.text;
    t.attr = 0x4E00;
    t.on_top = c.on_top;
    t.align = c.align;
    ASSERT_EQ(win_title(w, &t, SHOW), 0);
    EXPECT_EQ(row_text(c.row, 4, 12), c.border) << c.text << " align " << int(c.align);
    win_delete(w, NO_CASCADE);
  }
}

TEST_F(FramesTest, AFooterStandsOnTheBottomBorderBesideTheTitle) {
  const int w = make(5, 5, 3, 10, 0x1E00, FRAME_SINGLE);
  title_spec t{};
  t.text = "Top";
  ASSERT_EQ(win_title(w, &t, SHOW), 0);
  ASSERT_EQ(win_footer(w, "E: edit answers", 0x4E00, SHOW), 0);
  EXPECT_EQ(row_text(4, 4, 12), "┌────Top───┐");
  EXPECT_EQ(row_text(8, 4, 12), "└E: edit an┘");
  EXPECT_EQ(attr_at(8, 5), 0x4E);
  // An empty text removes the footer. The border is drawn afresh before any text, so its line
  // comes back, and the title on the other edge is kept.
  ASSERT_EQ(win_footer(w, "", 0, SHOW), 0);
  EXPECT_EQ(row_text(8, 4, 12), "└──────────┘");
  EXPECT_EQ(row_text(4, 4, 12), "┌────Top───┐");
}

// The note ends a cell before the down arrow's place; a change goes out with
// the window's next refresh, though no cell of its interior changed, and a
// shorter note gives the border back.
TEST_F(FramesTest, ABorderNoteStandsRightOnTheBottomBorderBeforeTheArrow) {
  // The down arrow's place is column 5 + 12 - 2 = 15, and the note ends before column 14. " 42% "
  // therefore takes columns 9 to 13. At most 14 - 5 = 9 characters fit, which is why the long note
  // is cut to "a note lo".
  const int w = make(5, 5, 3, 12, 0x1E00, FRAME_SINGLE);
  ASSERT_EQ(win_border_note(w, " 42% "), 0);
  EXPECT_EQ(row_text(8, 4, 14), "└────────────┘") << "not before the refresh";
  win_refresh(w);
  EXPECT_EQ(row_text(8, 4, 14), "└──── 42% ───┘");
  EXPECT_EQ(attr_at(8, 10), 0x0F);  // frame_attr
  ASSERT_EQ(win_more_marks(w, true, true), 0);
  EXPECT_EQ(row_text(8, 4, 14), "└──── 42% ───┘") << "arrows wait for the refresh too";
  win_refresh(w);
  EXPECT_EQ(row_text(8, 4, 14), "└──── 42% ─▼─┘");
  ASSERT_EQ(win_border_note(w, " 8% "), 0);
  win_refresh(w);
  EXPECT_EQ(row_text(8, 4, 14), "└───── 8% ─▼─┘");
  ASSERT_EQ(win_border_note(w, "a note longer than the window"), 0);
  win_refresh(w);
  EXPECT_EQ(row_text(8, 4, 14), "└a note lo─▼─┘") << "cut, never over the corner";
  ASSERT_EQ(win_border_note(w, ""), 0);
  win_refresh(w);
  EXPECT_EQ(row_text(8, 4, 14), "└──────────▼─┘");
  // A window made without a frame has no border to write on, so the note is refused.
  const int plain = make(2, 2, 2, 5);
  EXPECT_EQ(win_border_note(plain, "x"), -1);
}

TEST_F(FramesTest, ACentredTitleLongerThanItsWindowIsCutForGood) {
  const int w = make(5, 20, 3, 10, 0x1E00, FRAME_DOUBLE);
  title_spec t{};
  t.text = "ABCDEFGHIJKLMNOP";
  // The drawing puts out every character it is given, so the text must be cut to the ten columns
  // beforehand. Uncut, its 16 characters would start on the corner and run past the other one.
  ASSERT_EQ(win_title(w, &t, SHOW), 0);
  // left-1 + (cols+2)/2 - cols/2 = 19 + 6 - 5 = 20.
  EXPECT_EQ(row_text(4, 19, 12), "╔ABCDEFGHIJ╗");
  EXPECT_EQ(attr_at(4, 20), 0x07);  // attr 0 means 0x0700
  title_spec keep{};
  keep.align = ALIGN_LEFT;
  keep.frame = FRAME_SINGLE;
  ASSERT_EQ(win_title(w, &keep, SHOW), 0);  // no text: the cut title stays
  EXPECT_EQ(row_text(4, 19, 12), "┌ABCDEFGHIJ┐");
}

TEST_F(FramesTest, TitleRefusedWithoutABorderAndChangesNothing) {
  const int plain = make(5, 5, 3, 10);
  const int shadow = make(10, 5, 3, 10, 0x1E00, FRAME_SHADOW);
  const int framed = make(16, 5, 3, 10, 0x1E00, FRAME_SINGLE);
  title_spec t{};
  t.text = "T";
  title_spec shadow_style = t;
  shadow_style.frame = FRAME_SHADOW_RIGHT;
  struct Case {
    int win;
    const title_spec* t;
  };
  // The four refusals are no frame, a shadow for a frame, a shadow style asked for on a bordered
  // window, and no title at all. All give the same error and leave the screen as it was.
  for (Case c : {Case{plain, &t}, Case{shadow, &t}, Case{framed, &shadow_style}, Case{framed, nullptr}}) {
    const auto before = snapshot();
    tk_error = 0;
    EXPECT_EQ(win_title(c.win, c.t, SHOW), -1);
    EXPECT_EQ(tk_error, TK_ERR_FRAME);
    EXPECT_EQ(snapshot(), before);
  }
  // The refused shadow style must not have been stored either; the window still has its single
  // border.
  EXPECT_EQ(win_get_spec(framed)->frame, 0x11);
}

TEST_F(FramesTest, TitleShowsAHiddenWindowAndANewColourRecoloursTheWholeBorder) {
  const int w = make(5, 5, 3, 10, 0x1E00, FRAME_SINGLE, NO_SHOW);
  title_spec t{};
  t.frame_attr = 0x4F00;
  // With NO_SHOW the title call succeeds but leaves the window hidden; the same call with SHOW
  // brings it up.
  ASSERT_EQ(win_title(w, &t, NO_SHOW), 0);
  EXPECT_EQ(win_shown(w), 0);
  ASSERT_EQ(win_title(w, &t, SHOW), 0);
  EXPECT_EQ(win_shown(w), 1);
  // Corners are drawn from frame_attr, while the lines and sides come from cells kept in the
  // window, so one probe for each is needed to see that all of them took the new colour.
  EXPECT_EQ(attr_at(4, 4), 0x4F);  // corner
  EXPECT_EQ(attr_at(4, 6), 0x4F);  // line
  EXPECT_EQ(attr_at(6, 4), 0x4F);  // side
}

}  // namespace
