// Pick lists driven headless by queued keys, read back from the list
// window's cells.
#include "toolkit/pick_list.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "toolkit/internal/composition.h"
#include "toolkit/internal/kit_keys.h"
#include "toolkit/keys.h"
#include "toolkit/output.h"
#include "toolkit/window.h"

namespace {

// Both values lie wholly in the high byte of a cell, so a cell masked with 0xFF00 compares with
// them directly. They have to differ, or bar_rows could not tell the bar from a plain row.
constexpr std::uint16_t BAR_ATTR = 0x4F00;
constexpr std::uint16_t ITEM_ATTR = 0x1E00;

const std::array<const char*, 20> NAMES = {"Alfa",    "Bravo",  "Charlie", "Delta",    "Echo",
                                           "Foxtrot", "Golf",   "Hotel",   "India",    "Juliett",
                                           "Kilo",    "Lima",   "Mike",    "November", "Oscar",
                                           "Papa",    "Quebec", "Romeo",   "Sierra",   "Tango"};

// Twenty items in fourteen rows from window row 1; the list stays as the
// run left it (keep_after) so that the view and the bar can be read.
class PickListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen_open(SCREEN_ONLY);
    // items has one entry more than NAMES; that last one keeps its null text and so ends the list.
    for (std::size_t i = 0; i < NAMES.size(); ++i) items[i] = {NAMES[i], nullptr, nullptr};
    m.spec = {.rows = 16, .cols = 30, .top = 3, .left = 20, .attr = 0x1E00};
    m.bar_attr = BAR_ATTR;
    m.item_attr = ITEM_ATTR;
    m.first_row = 1;
    // Rows 1 to 14 of the window's 16 are used, leaving one free above and one below.
    m.visible = 14;
    m.clear_width = 28;
    m.bar_width = 20;
    m.item_col = 1;
    m.letters = 1;
    m.keep_after = 1;
  }
  void TearDown() override {
    // Closing the list only frees its place; its window goes when screen_close deletes the windows
    // still in use.
    menu_close(list);
    screen_close(SCREEN_ONLY);
  }

  std::string row_text(int visible_row) const {
    std::string s;
    for (int c = 0; c < 8; ++c) s += static_cast<char>(win_cell(m.win, 1 + visible_row, 1 + c) & 0xFF);
    // "November" fills all eight cells, so find gives npos and substr keeps the whole name;
    // shorter names end at their first blank.
    return s.substr(0, s.find(' '));
  }
  // The rows painted in the bar's attribute.
  std::vector<int> bar_rows() const {
    std::vector<int> rows;
    for (int r = 0; r < m.visible; ++r) {
      // Column 20 is the last cell of a bar that starts in column 1. It lies beyond the longest
      // name, so a highlight under the text alone would not count.
      if ((win_cell(m.win, 1 + r, 1 + m.bar_width - 1) & 0xFF00) == BAR_ATTR) rows.push_back(r);
    }
    return rows;
  }

  void open() {
    list = menu_open(&m, items.data());
    ASSERT_NE(list, -1);
  }

  std::array<menu_item, 21> items{};
  menu_spec m{};
  int list = -1;
};

TEST_F(PickListTest, KeysScrollTheListAndChooseTheItemUnderTheBar) {
  struct Case {
    const char* what;
    std::vector<int> keys;  // Enter follows
    int choice;
    const char* top_item;
    int bar_row;
  };
  std::vector<int> down13(13, key::DOWN), down14(14, key::DOWN);
  // 13 + 5 downs reach item 18 with item 5 on top; ten ups then bring the bar to item 8 without
  // scrolling, which is row 8 - 5 = 3.
  std::vector<int> to_eight = down13;
  to_eight.insert(to_eight.end(), 5, key::DOWN);
  to_eight.insert(to_eight.end(), 10, key::UP);
  // End puts item 6 on top and the bar on item 19. Thirteen ups reach row 0, and the fourteenth
  // scrolls item 5 into it.
  std::vector<int> up_past_top{key::END};
  up_past_top.insert(up_past_top.end(), 14, key::UP);
  const Case cases[] = {
      {"Enter at once", {}, 0, "Alfa", 0},
      {"Down on the 14th row scrolls", down14, 14, "Bravo", 13},
      {"End shows the last 14", {key::END}, 19, "Golf", 13},
      {"Right is End", {key::RIGHT}, 19, "Golf", 13},
      {"Home after End", {key::END, key::HOME}, 0, "Alfa", 0},
      {"Left after End", {key::END, key::LEFT}, 0, "Alfa", 0},
      {"Up on the first row does nothing", {key::UP}, 0, "Alfa", 0},
      {"Row 3 with item 5 first", to_eight, 8, "Foxtrot", 3},
      {"Space, Tab and Down go down", {key::SPACE, key::TAB, key::DOWN}, 3, "Alfa", 3},
      {"Backspace goes up", {key::DOWN, key::DOWN, key::BACKSPACE}, 1, "Alfa", 1},
      {"Up on row 0 scrolls back", up_past_top, 5, "Foxtrot", 0},
      {"Down at the last item stays", {key::END, key::DOWN}, 19, "Golf", 13},
  };
  open();
  // One open list serves all the cases. Their results hold only if each run starts again with the
  // first item on top and under the bar, wherever the run before it ended.
  for (const Case& c : cases) {
    for (int k : c.keys) kit_queue_keys({k});
    kit_queue_keys({key::ENTER});
    // No case expects -2, so a run that leaves choice unwritten fails.
    int choice = -2;
    EXPECT_EQ(menu_run(list, &choice), 0) << c.what;
    EXPECT_EQ(choice, c.choice) << c.what;
    EXPECT_EQ(row_text(0), c.top_item) << c.what;
    EXPECT_EQ(bar_rows(), std::vector<int>{c.bar_row}) << c.what;
  }
}

// On a bordered window the arrows at the right end of the borders follow
// the view: the rows cut off above and below.
TEST_F(PickListTest, TheBordersShowWhereTheListGoesOnBeyondTheWindow) {
  m.spec.frame = static_cast<FrameStyle>(0x01);  // a border of single lines by its bits alone
  m.spec.frame_attr = 0x0F00;
  const auto marks = [&] {
    // The border lies just outside the interior, in screen rows 2 and 19, so it is read from the
    // screen and not from the window's cells. The arrows stand in column 48, one before the last
    // interior column.
    const int col = m.spec.left + m.spec.cols - 2;
    return std::string{(screen_cell(m.spec.top - 1, col) & 0xFF) == 0x1E ? 'A' : '-',
                       (screen_cell(m.spec.top + m.spec.rows, col) & 0xFF) == 0x1F ? 'V' : '-'};
  };
  struct Case {
    std::vector<int> keys;  // Enter follows
    const char* marks;
  };
  // Fifteen downs put item 2 on top: two items lie above the view and four, 16 to 19, below it.
  std::vector<int> down15(15, key::DOWN);
  const Case cases[] = {
      {{}, "-V"},
      {down15, "AV"},
      {{key::END}, "A-"},
      {{key::HOME}, "-V"},
  };
  open();
  for (const Case& c : cases) {
    for (int k : c.keys) kit_queue_keys({k});
    kit_queue_keys({key::ENTER});
    int choice = -2;
    ASSERT_EQ(menu_run(list, &choice), 0);
    EXPECT_EQ(marks(), c.marks) << c.keys.size() << " keys";
  }
  // A list that fits its window has none.
  items[10] = {};
  // The array now ends after ten items, as many as are visible. m.win still names the window of
  // the first open, so the down arrow left there by the last case has to go.
  m.visible = 10;
  open();
  kit_queue_keys({key::ENTER});
  int choice = -2;
  ASSERT_EQ(menu_run(list, &choice), 0);
  EXPECT_EQ(marks(), "--");
}

TEST_F(PickListTest, LettersChooseOrMoveOnlyAmongTheVisibleRows) {
  struct Case {
    const char* what;
    std::int16_t moves;
    std::vector<int> keys;
    int choice;
  };
  // Delta is item 3 and in view, so its letter needs no Enter unless letter_moves is set. Papa is
  // item 15, below the first view of items 0 to 13. After End the view is items 6 to 19, which
  // leaves out Alfa but has Golf in its top row.
  const Case cases[] = {
      {"a letter chooses at once", 0, {'d'}, 3},
      {"upper case alike", 0, {'D'}, 3},
      {"with letter_moves it only moves", 1, {'d', key::DOWN, key::ENTER}, 4},
      {"Papa is not shown: nothing", 0, {'p', key::ENTER}, 0},
      {"Alfa scrolled away: nothing", 0, {key::END, 'a', key::ENTER}, 19},
      {"a letter among the scrolled rows", 1, {key::END, 'g', key::ENTER}, 6},
  };
  open();
  for (const Case& c : cases) {
    // Set after the list was opened: a run goes by the present value in m, so the spec has to live
    // as long as its list is open.
    m.letter_moves = c.moves;
    for (int k : c.keys) kit_queue_keys({k});
    int choice = -2;
    EXPECT_EQ(menu_run(list, &choice), 0) << c.what;
    EXPECT_EQ(choice, c.choice) << c.what;
    std::vector<int> bar = bar_rows();
    // Checked with ASSERT because the next statement reads bar[0].
    ASSERT_EQ(bar.size(), 1u) << c.what;
    EXPECT_EQ(row_text(bar[0]), NAMES[static_cast<std::size_t>(c.choice)])
        << c.what << ": the bar on the choice";
  }
}

TEST_F(PickListTest, TheExitKeyGivesMinusOneAndError16) {
  open();
  kit_queue_keys({key::DOWN, key::ESCAPE});
  // Any value but -1 would do here; it shows that leaving by the exit key overwrites the choice.
  int choice = 5;
  tk_error = 0;
  EXPECT_EQ(menu_run(list, &choice), -1);
  EXPECT_EQ(choice, -1);
  EXPECT_EQ(tk_error, TK_ERR_EXIT_KEY);

  m.exit_key = key::F10;  // Escape is then a key like any other
  kit_queue_keys({key::ESCAPE, key::F10});
  EXPECT_EQ(menu_run(list, &choice), -1);
}

TEST_F(PickListTest, TheOtherKeyLeavesWithItsOwnChoiceAndNoError) {
  m.other_key = 'D';
  // With letters on, 'd' could also mean Delta, which is in view. With them off, 'x' is passed
  // over and the run goes on to the other key.
  m.letters = 0;
  open();
  int choice = 5;
  for (const int k : {'D', 'd'}) {
    kit_queue_keys({key::DOWN, 'x', k});
    EXPECT_EQ(menu_run(list, &choice), 0);
    EXPECT_EQ(choice, MENU_OTHER_KEY);
  }
}

// The list opened before another is still run by its own handle, and stays
// open when the later one closes.
TEST_F(PickListTest, EveryOpenListRunsByItsOwnHandle) {
  open();
  menu_spec over = m;
  // The copy was taken after open and so holds the first list's window; -1 makes menu_open create
  // another.
  over.win = -1;  // a window of its own
  std::array<menu_item, 2> one{{{"Zulu", nullptr, nullptr}, {}}};
  const int later = menu_open(&over, one.data());
  ASSERT_NE(later, -1);
  EXPECT_NE(later, list);
  int choice = -1;
  kit_queue_keys({key::DOWN, key::ENTER});
  // The earlier list is run while the later one is still open, so the handle decides and not the
  // order of opening.
  EXPECT_EQ(menu_run(list, &choice), 0);
  EXPECT_EQ(choice, 1);
  kit_queue_keys({key::ENTER});
  EXPECT_EQ(menu_run(later, &choice), 0);
  EXPECT_EQ(choice, 0);

  ASSERT_EQ(menu_close(later), 0);
  kit_queue_keys({key::DOWN, key::DOWN, key::ENTER});
  EXPECT_EQ(menu_run(list, &choice), 0);
  EXPECT_EQ(choice, 2);
  // Cleared so that the error read below can come only from the run with the closed handle.
  tk_error = 0;
  EXPECT_EQ(menu_run(later, &choice), -1) << "a closed list's handle names nothing";
  EXPECT_EQ(tk_error, TK_ERR_NO_CURRENT);
}

// An action is a plain function pointer that gets only the choice, so what it saw is kept in a
// variable outside the test.
int called_with = -1;
void remember(int* choice) { called_with = *choice; }

TEST_F(PickListTest, AfterTheChoiceTheListIsRedrawnHiddenOrKept) {
  items[2].action = remember;
  m.call_item = 1;
  m.keep_after = 0;
  open();
  win_spec other_spec{.rows = 2, .cols = 10, .top = 0, .left = 0};
  int other = win_create(-1, nullptr, &other_spec, SHOW);

  kit_queue_keys({key::END});
  // 19 - 17 = 2. Thirteen ups reach row 0 at item 6 and four more scroll until Charlie is on top,
  // so finding Alfa there after the run proves that the list was drawn again.
  for (int i = 0; i < 17; ++i) kit_queue_keys({key::UP});  // bar to row 0, then back to item 2
  kit_queue_keys({key::ENTER});
  int choice = -1;
  ASSERT_EQ(menu_run(list, &choice), 0);
  EXPECT_EQ(choice, 2);
  EXPECT_EQ(called_with, 2);
  // Drawn again from the first item without a bar, the window that was on
  // top raised over it again.
  EXPECT_EQ(row_text(0), "Alfa");
  EXPECT_TRUE(bar_rows().empty());
  EXPECT_EQ(win_top(), other);

  m.hide_after = 1;
  // This chooses item 0 while call_item is still set; the item has no action, and the run must
  // succeed all the same.
  kit_queue_keys({key::ENTER});
  ASSERT_EQ(menu_run(list, &choice), 0);
  EXPECT_EQ(win_shown(m.win), 0);
}

TEST_F(PickListTest, PredrawLaysTheListReadyUnderTheTopWindow) {
  win_spec other_spec{.rows = 2, .cols = 10, .top = 0, .left = 0};
  int other = win_create(-1, nullptr, &other_spec, SHOW);
  // No run follows in this test, so the window's contents and its place under the other one come
  // from menu_open alone.
  m.predraw = 1;
  open();
  EXPECT_EQ(win_shown(m.win), 1);
  EXPECT_EQ(win_top(), other);
  EXPECT_EQ(row_text(13), "November");
}

TEST_F(PickListTest, AnEmptyListHasNothingToChoose) {
  // The empty text ends the array at its first entry, although named items follow it.
  items[0].text = "";
  open();
  // Neither Enter may choose anything, before or after the attempts to move; only Escape ends the
  // run.
  kit_queue_keys({key::ENTER, key::END, key::DOWN, 'a', key::ENTER, key::ESCAPE});
  int choice = 0;
  EXPECT_EQ(menu_run(list, &choice), -1);
  EXPECT_EQ(choice, -1);
}

TEST_F(PickListTest, WrongGeometryIsRefusedWithError15) {
  struct Case {
    const char* what;
    void (*change)(menu_spec&);
  };
  // Each case spoils a copy of a valid spec. With 16 rows, 3 + 14 = 17 is one too many; with 30
  // columns, a bar of 30 from column 1 ends one too far, as does a description of six characters
  // from column 25.
  const Case cases[] = {
      {"no rows", [](menu_spec& s) { s.spec.rows = 0; }},
      {"visible 0", [](menu_spec& s) { s.visible = 0; }},
      {"more visible than rows", [](menu_spec& s) { s.visible = 17; }},
      {"negative first row", [](menu_spec& s) { s.first_row = -1; }},
      {"rows beyond the window", [](menu_spec& s) { s.first_row = 3; }},
      {"bar wider than the window", [](menu_spec& s) { s.bar_width = 30; }},
      {"description past the edge", [](menu_spec& s) { s.show_desc = 1; s.desc_col = 25; }},
  };
  items[4].desc = "six ch";
  for (const Case& c : cases) {
    menu_spec bad = m;
    c.change(bad);
    tk_error = 0;
    EXPECT_EQ(menu_open(&bad, items.data()), -1) << c.what;
    EXPECT_EQ(tk_error, TK_ERR_GEOMETRY) << c.what;
    EXPECT_EQ(bad.win, -1) << c.what << ": no window for a refused list";
  }
  menu_spec fits = m;
  fits.show_desc = 1;
  fits.desc_col = 24;  // 24 + 6 = 30 columns
  list = menu_open(&fits, items.data());
  EXPECT_NE(list, -1);
}

// Run in a fresh process: the open lists live as long as the process.
bool menu_table_errors() {
  screen_open(SCREEN_ONLY);
  int choice = 0;
  // Asked before any list has been opened, so even handle 0 must name nothing.
  bool no_current = menu_run(0, &choice) == -1 && tk_error == TK_ERR_NO_CURRENT;
  std::array<menu_item, 2> one = {{{"One", nullptr, nullptr}, {}}};
  // MENU_STACK + 1 = 17 lists fit; the eighteenth is there to be refused.
  std::array<menu_spec, 18> lists{};
  std::vector<int> handles;
  for (menu_spec& s : lists) {
    s.spec = {.rows = 3, .cols = 10};
    s.visible = 1;
    s.bar_width = 5;
    if (const int h = menu_open(&s, one.data()); h != -1) handles.push_back(h);
  }
  // Read before the runs below, while tk_error still comes from the last open.
  bool full = tk_error == TK_ERR_STACK_FULL && lists.back().win == -1;
  // Every list that was opened runs.
  int ran = 0;
  for (const int h : handles) {
    kit_queue_keys({key::ENTER});
    ran += menu_run(h, &choice) == 0 && choice == 0 ? 1 : 0;
  }
  return no_current && handles.size() == 17 && full && ran == 17;
}

TEST(PickListStack, NoCurrentListIsError13AndThe18thOpenError17) {
  // The threadsafe style starts the test program anew for the child, so lists opened by earlier
  // tests in this process take no places there.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child's checks reach the parent only through its exit code: 0 if all of them held.
  EXPECT_EXIT(std::exit(menu_table_errors() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

}  // namespace
