// The start-up question whether the terminal repeats glyphs, as the user
// meets it: keys typed before the answer came still arrive, each once and in
// order, and an answer that comes too late is not read as a key.
#include <gtest/gtest.h>

#include <string>

#include "main_menu/main_menu_keys.h"
#include "tests/harness/terminal.h"

namespace {

using harness::Key;
using harness::Terminal;

constexpr std::string_view PRESS_ANY_KEY = "PRESS ANY KEY TO CONTINUE";
constexpr int ITEM_ROW = 6;  // H; C, W, S and X follow
constexpr int ITEM_COL = 3;
constexpr std::uint8_t BAR_ATTR = 0xCF;

class RepeatProbe : public ::testing::Test {
 protected:
  harness::Options options() const {
    harness::Options o;
    o.argv = {QUILLO_DOCMENU};
    o.env = {"QUILLO=" + dir_.path() + "/"};
    o.cwd = dir_.path();
    return o;
  }

  static int bar_row(const Terminal& t) {
    for (int row = ITEM_ROW; row < ITEM_ROW + 5; ++row) {
      if (t.cell(row, ITEM_COL + 1).attr == BAR_ATTR) return row;
    }
    return -1;
  }

  static void expect_menu_with_bar_on(Terminal& t, int row) {
    ASSERT_TRUE(t.wait_for_text_at(24, 1, LEGEND_MAIN_MENU.keys)) << t.screen_text();
    ASSERT_TRUE(t.wait_for([&] { return bar_row(t) == row; })) << "bar on row " << bar_row(t);
    ASSERT_TRUE(t.wait_quiet());
    EXPECT_EQ(bar_row(t), row);
    EXPECT_FALSE(t.contains(PRESS_ANY_KEY));
  }

  harness::TempDir dir_;
};

// Typed before the program has even asked, so the keys stand in the input
// ahead of the terminal's answers: a key for the notice, then Down twice in
// the cursor keys' application form, which has to be read as one key each.
TEST_F(RepeatProbe, KeysTypedDuringStartUpArriveOnceAndInOrder) {
  Terminal t(options());
  t.send_bytes(" \x1bOB\x1bOB");
  expect_menu_with_bar_on(t, ITEM_ROW + 2);
  t.send_key(Key::ESCAPE);
  EXPECT_TRUE(t.wait_exit());
}

// The answers held until the notice is up: the probe gave up waiting, and
// xterm's report of column 5 on row 1 reads as Ctrl-F3 to a key decoder,
// which would dismiss the notice. Down, typed after them, has to be the key
// that does.
TEST_F(RepeatProbe, AnAnswerThatComesLateIsNoKey) {
  harness::Options o = options();
  o.answers_held = true;
  Terminal t(o);
  ASSERT_TRUE(t.wait_for_text(PRESS_ANY_KEY)) << t.screen_text();
  t.release_answers();
  t.send_key(Key::DOWN);
  expect_menu_with_bar_on(t, ITEM_ROW);
  t.send_key(Key::ESCAPE);
  EXPECT_TRUE(t.wait_exit());
}

}  // namespace
