// Forms driven headless by queued keys: values, texts and the cells of the
// form window after form_run.
#include "toolkit/form.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/keys.h"
#include "toolkit/internal/kit_keys.h"
#include "toolkit/output.h"

namespace {

// The whole list is queued before form_run is called, because form_run returns only once the form
// has ended. Each list therefore carries the key that ends its run.
void queue(const std::vector<int>& keys) {
  for (int k : keys) kit_queue_keys({k});
}

// Each fixture opens one form; form_close in TearDown frees its place.
class FormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen_open(SCREEN_ONLY);
    f.spec = {.rows = 12, .cols = 60, .top = 6, .left = 10, .attr = 0x1F00};
    f.press_attr = 0x4F00;
  }
  // The form is closed before the screen it was opened on. The handle may be -1 here, when a test
  // has closed the form itself; form_close then returns -1, which is ignored.
  void TearDown() override {
    form_close(form);
    screen_close(SCREEN_ONLY);
  }
  // The form goes on using f after this call: tests change exit_key, ends_on, callbacks or entries
  // later and the next run follows them. So f, and the fields its entries point to, must outlive
  // the form.
  void open() {
    form = form_open(&f);
    ASSERT_NE(form, -1);
  }
  int run(const std::vector<int>& keys) {
    queue(keys);
    // Cleared so that a test reading tk_error afterwards sees what this run set, not an error left
    // by an earlier one.
    tk_error = 0;
    return form_run(form);
  }
  // A cell holds its character in the low byte and its attribute in the high byte. The result is
  // unsigned so that frame characters such as 201 compare as positive numbers. Cells can be read
  // after a run although the window is then hidden.
  unsigned char ch(int row, int col) const { return win_cell(f.win, row, col) & 0xFF; }
  std::string text(int row, int col, int n) const {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>(ch(row, col + i));
    return s;
  }

  // Value-initialised, it is a form without fields, so the entries a fixture leaves untouched end
  // its list.
  form_spec f{};
  // -1 names no form; it stays so until open() succeeds.
  int form = -1;
};

// The button example: a text field, Continue (default) and Cancel.
class ButtonFormTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    std::strcpy(name.data(), "Ann");
    f.entries[0] = {FORM_TEXT, &field};
    f.entries[1] = {FORM_BUTTON_DEFAULT, &go_on};
    f.entries[2] = {FORM_BUTTON, &cancel};
    open();
  }
  // Top-left corner of a button's box: 201 double, 218 single.
  unsigned char corner(const choice_field& b) const { return ch(b.row - 1, b.col - 2); }

  // Room for maxlen characters and the terminator: 20 + 1.
  std::array<char, 21> name{};
  std::uint8_t go_on_value = 0, cancel_value = 0;
  text_field field{.buf = name.data(), .label = "Name:", .label_attr = 0x1F00, .edit_attr = 0x7000,
                   .row = 2, .col = 4, .maxlen = 20, .width = 20};
  choice_field go_on{.value = &go_on_value, .label = "Continue", .label_attr = 0x1E00, .mark_attr = 0x1F00,
                     .row = 7, .col = 12};
  choice_field cancel{.value = &cancel_value, .label = "Cancel", .label_attr = 0x1E00, .mark_attr = 0x1F00,
                      .row = 7, .col = 36};
};

// The fields stand in the order text, Continue, Cancel, and Tab wraps from the last to the first.
// Enter in the text field ends the form with the marked button's value set, which is Continue
// unless the focus has moved the mark. Escape returns -1 and leaves the mark as it stands, so
// go_on_value is still 1 in both Escape cases.
TEST_F(ButtonFormTest, TheKeysDecideWhichButtonEndsTheForm) {
  struct Case {
    const char* what;
    std::vector<int> keys;
    int rc;
    int go_on, cancel;
    const char* text;
  };
  const Case cases[] = {
      {"Enter in the text field", {key::ENTER}, 0, 1, 0, "Ann"},
      {"Tab Tab Enter presses Cancel", {key::TAB, key::TAB, key::ENTER}, 0, 0, 1, "Ann"},
      {"Space presses a button too", {key::TAB, key::TAB, key::SPACE}, 0, 0, 1, "Ann"},
      {"Tab from Cancel restores Continue",
       {key::TAB, key::TAB, key::TAB, key::ENTER},
       0,
       1,
       0,
       "Ann"},
      {"Shift-Tab from the first field", {key::SHIFT_TAB, key::ENTER}, 0, 0, 1, "Ann"},
      {"Shift-Tab from a button keeps its mark",
       {key::TAB, key::TAB, key::SHIFT_TAB, key::ENTER},
       0,
       1,
       0,
       "Ann"},
      {"typing starts at the front", {'J', 'o', key::ENTER}, 0, 1, 0, "JoAnn"},
      {"Escape in the text field empties it", {key::END, 'e', key::ESCAPE}, -1, 1, 0, ""},
      {"Escape on a button", {key::TAB, key::ESCAPE}, -1, 1, 0, "Ann"},
  };
  for (const Case& c : cases) {
    // Escape in the text field empties the buffer and typing changes it, so the text is put back
    // for each case. The button values are not: a case starts with those of the case before and
    // relies on the run to set them anew.
    std::strcpy(name.data(), "Ann");
    EXPECT_EQ(run(c.keys), c.rc) << c.what;
    EXPECT_EQ(go_on_value, c.go_on) << c.what;
    EXPECT_EQ(cancel_value, c.cancel) << c.what;
    EXPECT_STREQ(name.data(), c.text) << c.what;
    // -1 alone does not tell why a run failed; the exit key is told apart by its own error code.
    EXPECT_EQ(tk_error, c.rc == -1 ? TK_ERR_EXIT_KEY : 0) << c.what;
    EXPECT_EQ(win_shown(f.win), 0) << c.what;
  }
}

TEST_F(ButtonFormTest, TheMarkedButtonHasTheDoubleFrame) {
  ASSERT_EQ(run({key::ENTER}), 0);
  EXPECT_EQ(corner(go_on), 201);
  EXPECT_EQ(corner(cancel), 218);
  EXPECT_EQ(text(7, 11, 10), " Continue ");
  // The label's cells: "Name:" then the edit area two columns after it.
  EXPECT_EQ(field.edit_row, 2);
  EXPECT_EQ(field.edit_col, 4 + 5 + 2);
  // The fourth cell is a blank in the edit area, which is wider than the three letters.
  EXPECT_EQ(text(2, 11, 4), "Ann ");
  EXPECT_EQ(win_cell(f.win, 2, 11) & 0xFF00, 0x7000);

  // A second run of the same form must move the double frame from one button to the other, so both
  // corners are read again.
  ASSERT_EQ(run({key::TAB, key::TAB, key::ENTER}), 0);
  EXPECT_EQ(corner(go_on), 218);
  EXPECT_EQ(corner(cancel), 201);
  EXPECT_EQ(win_cell(f.win, 7, 36) & 0xFF00, 0x4F00) << "pressed in press_attr";
}

TEST_F(ButtonFormTest, TabLeavesNoMarkWhileAButtonStillFollows) {
  // Swapping the first two entries makes the order Continue, text field, Cancel. The form is
  // already open; the run goes by the entries as they stand when it starts.
  f.entries[0] = {FORM_BUTTON_DEFAULT, &go_on};
  f.entries[1] = {FORM_TEXT, &field};
  // From Continue to the text field: Cancel follows later, so no button
  // keeps the mark and Enter in the text field ends with neither set.
  ASSERT_EQ(run({key::TAB, key::ENTER}), 0);
  EXPECT_EQ(go_on_value, 0);
  EXPECT_EQ(cancel_value, 0);
}

// With another exit key set, Escape does nothing in the text field or on a button. Shift-Tab from
// Continue back to the text field keeps the mark, unlike Tab in the test above, so the last Enter
// ends with go_on_value 1.
TEST_F(ButtonFormTest, WithExitKeyZeroEscapeIsAnUnusedKey) {
  f.exit_key = key::CTRL_2;
  EXPECT_EQ(run({key::ESCAPE, key::TAB, key::ESCAPE, key::SHIFT_TAB, key::ENTER}), 0);
  EXPECT_STREQ(name.data(), "Ann");
  EXPECT_EQ(go_on_value, 1);
  // The new exit key does what Escape did by default: it cancels, and it empties the text field it
  // was pressed in.
  EXPECT_EQ(run({key::CTRL_2}), -1);
  EXPECT_STREQ(name.data(), "");
}

// Functions given to ends_on receive a key and answer true for one that ends the run.
bool ctrl_2_key(int k) { return k == key::CTRL_2; }

// A form that asks before it is left names its exit key among its end keys:
// the key still cancels, and the text is there to come back to.
TEST_F(ButtonFormTest, AnExitKeyAmongTheEndKeysLeavesTheTextInPlace) {
  f.exit_key = key::CTRL_2;
  f.ends_on = ctrl_2_key;
  // The cursor normally starts at the front, which would give "sAnn"; here the typed letter must
  // come last.
  field.cursor_at_end = 1;
  // The result is -1 and not the key's own code, so the exit key's role goes before that of an end
  // key.
  EXPECT_EQ(run({'s', key::CTRL_2}), -1);
  EXPECT_STREQ(name.data(), "Anns");
  f.ends_on = nullptr;
}

bool pgup_or_f10(int k) { return k == key::PGUP || k == key::F10; }

// An end key makes form_run return the key's code instead of 0 or -1. The three cases press it in
// the text field, on Continue and on Cancel; the text typed before is kept each time and the
// window is hidden.
TEST_F(ButtonFormTest, EndKeysLeaveFromAnyFieldWithTheTextAsItStands) {
  f.ends_on = pgup_or_f10;
  field.cursor_at_end = 1;
  const std::pair<std::vector<int>, int> cases[] = {
      {{'s', key::PGUP}, key::PGUP},
      {{'s', key::TAB, key::F10}, key::F10},
      {{'s', key::TAB, key::TAB, key::PGUP}, key::PGUP},
  };
  for (const auto& [keys, rc] : cases) {
    std::strcpy(name.data(), "Ann");
    EXPECT_EQ(run(keys), rc);
    EXPECT_STREQ(name.data(), "Anns");  // typed after the text: the cursor started at its end
    EXPECT_EQ(win_shown(f.win), 0);
  }
  f.ends_on = nullptr;
  // Without ends_on, PgUp no longer ends the run, which goes on to Enter and returns 0.
  EXPECT_EQ(run({key::PGUP, key::ENTER}), 0);
}

int refusals = 0;
// The answer is nonzero to accept the text and 0 to refuse it.
int refuse_empty(char* buf, int) {
  if (buf[0] != '\0') return 1;
  ++refusals;
  return 0;
}

TEST_F(ButtonFormTest, ARefusedTextIsEmptiedAndEditedAgain) {
  field.check = refuse_empty;
  std::strcpy(name.data(), "");
  // Enter and Tab both try to leave the empty field and are both refused, which makes two
  // refusals. The focus has not moved, so 'x' lands in the same field and the second Enter is
  // accepted.
  queue({key::ENTER, key::TAB, 'x', key::ENTER});
  ASSERT_EQ(form_run(form), 0);
  EXPECT_EQ(refusals, 2);
  EXPECT_STREQ(name.data(), "x");
}

// Each call records the text as it stands and writes its length under the
// field, as a dialog's read-back line would.
std::vector<std::string> edits;
// The index is that of the entry being edited. std::get throws if that entry does not hold a text
// field, so this callback fits text fields only. The text is copied into edits because the buffer
// changes with the next key.
void record_edit(form_spec* f, int i) {
  const char* text = std::get<text_field*>(f->entries[static_cast<std::size_t>(i)].field)->buf;
  // The print does not blank what stood there before. One digit always covers the last one here,
  // since maxlen is 5 in the test that uses it.
  edits.emplace_back(text);
  win_print_at(f->win, 4, 4, std::to_string(edits.back().size()), 0x1F00, NO_REFRESH);
}

TEST_F(ButtonFormTest, OnEditFollowsEveryKeyThatChangesTheTextAndNoOther) {
  field.on_edit = record_edit;
  field.maxlen = 5;
  std::strcpy(name.data(), "Ann");
  edits.clear();
  // Moves, Backspace at the front, Delete at the end and a sixth character
  // change nothing.
  ASSERT_EQ(run({key::BACKSPACE, key::RIGHT, key::END, key::DEL, 'a', 'b', 'c', key::BACKSPACE,
                 key::HOME, key::DEL, key::TAB, key::SHIFT_TAB, key::LEFT, key::ENTER}),
            0);
  EXPECT_EQ(edits, (std::vector<std::string>{"Anna", "Annab", "Anna", "nna"}));
  EXPECT_EQ(text(4, 4, 1), "3");
}

// Two radio groups, 10 (Red, Green by FORM_RADIO_ON, Blue) and 20 (Small by
// its value, Medium a FORM_RADIO_ON after it, Large), then an OK button.
class RadioFormTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    const std::array<std::int16_t, 6> kinds = {FORM_RADIO, FORM_RADIO_ON, FORM_RADIO,
                                               FORM_RADIO, FORM_RADIO_ON, FORM_RADIO};
    // Entries 0 to 2 form group 10 in column 4 and entries 3 to 5 group 20 in column 30, both on
    // rows 1 to 3. For example, i = 4 is Medium at row 2, column 30.
    for (std::size_t i = 0; i < 6; ++i) {
      radios[i] = {.value = &values[i], .label = "x", .label_attr = 0x1F00, .mark_attr = 0x1E00,
                   .row = static_cast<std::int16_t>(1 + i % 3), .col = static_cast<std::int16_t>(i < 3 ? 4 : 30),
                   .group = static_cast<std::int16_t>(i < 3 ? 10 : 20)};
      f.entries[i] = {kinds[i], &radios[i]};
    }
    f.entries[6] = {FORM_BUTTON_DEFAULT, &ok};
    open();
  }
  // Needed between runs, since a run leaves its choice in the values. If Red stayed set, it would
  // come before Green's FORM_RADIO_ON and the next case would start from another member. Small has
  // to be set here because Medium's FORM_RADIO_ON does not outlast the first run.
  void reset() { values = {0, 0, 0, 1, 0, 0}; }
  // The three values of a group as digits, starting at entry 0 or 3: "010" means its middle member
  // is chosen.
  std::string group(std::size_t first) const {
    std::string s;
    for (std::size_t i = first; i < first + 3; ++i) s += static_cast<char>('0' + values[i]);
    return s;
  }

  std::array<std::uint8_t, 6> values = {0, 0, 0, 1, 0, 0};
  std::array<choice_field, 6> radios{};
  std::uint8_t ok_value = 0;
  choice_field ok{.value = &ok_value, .label = "OK", .label_attr = 0x1E00, .mark_attr = 0x1F00, .row = 8, .col = 12};
};

// Tab steps over a whole group, while Up and Down move inside it, wrap at its ends and choose the
// member they reach. In the Shift-Tab case, Down chooses Blue, Tab leaves and Shift-Tab returns to
// Blue, so Up ends on Green, "010". Landing on Red instead would have wrapped to Blue. Down on the
// button changes nothing.
TEST_F(RadioFormTest, EachGroupIsOneStopAndTheChoiceFollowsTheFocus) {
  struct Case {
    const char* what;
    std::vector<int> keys;
    const char* g10;
    const char* g20;
  };
  const Case cases[] = {
      {"the start choices", {key::ENTER}, "010", "100"},
      {"focus starts on the chosen member", {key::DOWN, key::ENTER}, "001", "100"},
      {"Up from the chosen member", {key::UP, key::ENTER}, "100", "100"},
      {"Down on the last member wraps", {key::DOWN, key::DOWN, key::ENTER}, "100", "100"},
      {"Up on the first member wraps", {key::TAB, key::UP, key::ENTER}, "010", "001"},
      {"Tab enters the second group", {key::TAB, key::DOWN, key::ENTER}, "010", "010"},
      {"Shift-Tab back to the chosen member",
       {key::DOWN, key::TAB, key::SHIFT_TAB, key::UP, key::ENTER},
       "010",
       "100"},
      {"Tab Tab reaches the button", {key::TAB, key::TAB, key::DOWN, key::ENTER}, "010", "100"},
      {"Shift-Tab from the first group to the last field",
       {key::SHIFT_TAB, key::SHIFT_TAB, key::DOWN, key::ENTER},
       "010",
       "010"},
  };
  for (const Case& c : cases) {
    reset();
    ASSERT_EQ(run(c.keys), 0) << c.what;
    EXPECT_EQ(group(0), c.g10) << c.what;
    EXPECT_EQ(group(3), c.g20) << c.what;
  }
}

// The choice is written as the focus moves, not when the form is accepted, so Blue is already set
// when PgUp ends the run.
TEST_F(RadioFormTest, AnEndKeyKeepsTheChoiceMadeSoFar) {
  f.ends_on = pgup_or_f10;
  EXPECT_EQ(run({key::DOWN, key::PGUP}), key::PGUP);
  EXPECT_EQ(group(0), "001");
}

TEST_F(RadioFormTest, ARadioOnAfterASetMemberIsDrawnUnchosenAndBecomesPlain) {
  // form_run rewrites the kinds in f.entries itself, so the change can be read there and holds for
  // later runs.
  ASSERT_EQ(run({key::ENTER}), 0);
  EXPECT_EQ(f.entries[1].kind, FORM_RADIO_ON);  // first chosen of its group: stays
  EXPECT_EQ(f.entries[4].kind, FORM_RADIO);
  EXPECT_EQ(text(1, 29, 4), "(\xFE) ");  // Small
  EXPECT_EQ(text(2, 29, 4), "( ) ");     // Medium
  EXPECT_EQ(win_cell(f.win, 1, 30) & 0xFF00, 0x1E00);
}

TEST_F(RadioFormTest, AGroupWithTwoSetValuesKeepsTheFirst) {
  // Red's value comes before Green's FORM_RADIO_ON, so Red wins group 10 and Blue is cleared.
  values = {1, 0, 1, 0, 0, 1};
  ASSERT_EQ(run({key::ENTER}), 0);
  EXPECT_EQ(group(0), "100");
  EXPECT_EQ(group(3), "010");  // Medium's FORM_RADIO_ON comes before Large's value
}

int opens = 0;
int checks = 0;
void count_open(form_spec*) { ++opens; }
// The count goes up on every call, refused or not: the first call gives 1 and is refused with 0,
// the later ones are accepted. It depends on checks being 0 when a test starts.
int refuse_first(form_spec*) { return ++checks > 1 ? 1 : 0; }
std::vector<std::pair<int, int>> changes;
void record_change(int value, int index) { changes.emplace_back(value, index); }

// A text field, a check box and an OK button.
class CheckFormTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    f.entries[0] = {FORM_TEXT, &field};
    f.entries[1] = {FORM_CHECK, &box};
    f.entries[2] = {FORM_BUTTON_DEFAULT, &ok};
    open();
    // The counters and the list are globals shared by the tests, so each test has to start them
    // afresh.
    opens = checks = 0;
    changes.clear();
  }
  std::array<char, 11> code{};
  std::uint8_t urgent = 0, ok_value = 0;
  text_field field{.buf = code.data(),
                   .label = "Code:",
                   .label_attr = 0x1F00,
                   .edit_attr = 0x7000,
                   .row = 2,
                   .col = 4,
                   .maxlen = 10,
                   .width = 10,
                   .box = FRAME_SINGLE};
  choice_field box{.value = &urgent, .label = "Urgent", .label_attr = 0x1F00, .mark_attr = 0x1E00,
                   .row = 4, .col = 5, .on_change = record_change};
  choice_field ok{.value = &ok_value, .label = "OK", .label_attr = 0x1E00, .mark_attr = 0x1F00, .row = 8, .col = 12};
};

TEST_F(CheckFormTest, OnCheckRefusingPutsTheFocusBackOnTheFirstField) {
  f.on_open = count_open;
  f.on_check = refuse_first;
  // Enter on the check box is refused; the next keys land in the text field.
  ASSERT_EQ(run({key::TAB, key::ENTER, 'y', key::ENTER}), 0);
  EXPECT_EQ(opens, 1);
  EXPECT_EQ(checks, 2);
  EXPECT_STREQ(code.data(), "y");
}

// Refusing applies to accepting the form only: the exit key ends it with no call to on_check, so a
// form that would refuse can still be left.
TEST_F(CheckFormTest, TheExitKeyCancelsWithoutAskingOnCheck) {
  f.on_check = refuse_first;
  EXPECT_EQ(run({key::TAB, key::ESCAPE}), -1);
  EXPECT_EQ(checks, 0);
}

TEST_F(CheckFormTest, SpaceTogglesTheBoxAndLeavingReportsItsValue) {
  ASSERT_EQ(run({key::TAB, key::SPACE, key::TAB, key::ENTER}), 0);
  EXPECT_EQ(urgent, 1);
  EXPECT_EQ(text(4, 4, 4), "[\xFB] ");
  // One pair, value 1 from entry 1, reported as Tab left the box.
  EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{1, 1}}));
  // The box starts from the 1 of the run before, so three Spaces go 0, 1, 0. Enter pressed on the
  // box itself also ends the form.
  ASSERT_EQ(run({key::TAB, key::SPACE, key::SPACE, key::SPACE, key::ENTER}), 0);
  EXPECT_EQ(urgent, 0);
}

TEST_F(CheckFormTest, ACheckOnBoxIsSetAtEveryStartAndABoxedFieldSitsInsideItsFrame) {
  f.entries[1].kind = FORM_CHECK_ON;
  ASSERT_EQ(run({key::ENTER}), 0);
  EXPECT_EQ(urgent, 1);
  // The frame takes a column of its own, so the edit area starts at 12 rather than 11. Its ten
  // cells reach column 21, which puts the top left corner at row 1, column 11 and the bottom right
  // one at row 3, column 22.
  EXPECT_EQ(field.edit_col, 4 + 5 + 3);
  EXPECT_EQ(ch(1, 11), 218);  // the box's corner before the edit area
  EXPECT_EQ(ch(3, 22), 217);
}

// The null pointer ends the list; the items have indexes 0 to 7.
const std::array<const char*, 9> MONTHS = {"January", "February", "March",  "April", "May",
                                           "June",    "July",     "August", nullptr};
std::vector<int> moves;
void record_move(const char*, int index) { moves.push_back(index); }

// A list of eight months in four rows, then an OK button.
class ListFormTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    f.entries[0] = {FORM_LIST, &list};
    f.entries[1] = {FORM_BUTTON_DEFAULT, &ok};
    open();
    moves.clear();
  }
  std::string row(int r) const { return text(3 + r, 5, 8); }
  // Finds the bar by the attribute of the first cell in each of the four rows; -1 means none of
  // them has it.
  int bar_row() const {
    for (int r = 0; r < 4; ++r) {
      if ((win_cell(f.win, 3 + r, 5) & 0xFF00) == 0x4F00) return r;
    }
    return -1;
  }

  // An index of 0 or more is the chosen item. A negative value gives the item on the top row
  // instead, so -3 starts with April on top and the bar on it.
  std::int16_t value = 0;
  std::uint8_t ok_value = 0;
  list_field list{.value = &value,
                  .label = "Month:",
                  .items = MONTHS.data(),
                  .label_attr = 0x1F00,
                  .item_attr = 0x1E00,
                  .frame_attr = 0x1F00,
                  .bar_attr = 0x4F00,
                  .label_row = 1,
                  .label_col = 4,
                  .top = 3,
                  .left = 5,
                  .rows = 4,
                  .cols = 12,
                  .frame = FRAME_SINGLE,
                  .on_move = record_move};
  choice_field ok{.value = &ok_value, .label = "OK", .label_attr = 0x1E00, .mark_attr = 0x1F00, .row = 9, .col = 30};
};

TEST_F(ListFormTest, MovesScrollTheListAndLeavingStoresTheIndex) {
  struct Case {
    const char* what;
    std::int16_t start;
    std::vector<int> keys;
    int value;
    const char* top;
    int bar;
  };
  // With four rows, an item on the bottom row has the item three before it on top. Four Downs and
  // a Space, which also moves down, reach 5 (June), so March, 2, is on top; End reaches 7 with
  // May, 4, on top.
  const Case cases[] = {
      {"Down to the bottom row", 0, {key::DOWN, key::DOWN, key::DOWN}, 3, "January ", 3},
      {"Down past the bottom scrolls",
       0,
       {key::DOWN, key::DOWN, key::DOWN, key::DOWN, key::SPACE},
       5,
       "March   ",
       3},
      {"End shows the last on the bottom row", 0, {key::END}, 7, "May     ", 3},
      {"Home after End", 0, {key::END, key::HOME}, 0, "January ", 0},
      {"Up at the top scrolls back", -3, {key::UP}, 2, "March   ", 0},
      {"Down at the last item stays", 7, {key::DOWN}, 7, "May     ", 3},
      {"a value beyond the rows puts the bar at the bottom", 6, {}, 6, "April   ", 3},
  };
  for (const Case& c : cases) {
    value = c.start;
    std::vector<int> keys = c.keys;
    // Tab leaves the list, which stores the plain index in value, and Enter then presses OK.
    keys.push_back(key::TAB);
    keys.push_back(key::ENTER);
    ASSERT_EQ(run(keys), 0) << c.what;
    EXPECT_EQ(value, c.value) << c.what;
    EXPECT_EQ(row(0), c.top) << c.what;
    EXPECT_EQ(bar_row(), c.bar) << c.what;
  }
}

TEST_F(ListFormTest, ANegativeValueShowsFromThatItemWithTheBarOnTop) {
  value = -5;
  ASSERT_EQ(run({key::ENTER}), 0);
  EXPECT_EQ(row(0), "June    ");
  EXPECT_EQ(value, 5);
}

TEST_F(ListFormTest, ScrollingKeepsTheViewInTheValueUntilTheFieldIsLeft) {
  std::vector<std::int16_t> seen;
  // on_move sees the value while the field is still being edited.
  static std::int16_t* watched = nullptr;
  static std::vector<std::int16_t>* log = nullptr;
  // The lambda captures nothing and reaches the test's objects through static pointers, which must
  // be set again on each run of the test because value and seen are new each time.
  watched = &value;
  log = &seen;
  list.on_move = [](const char*, int) { log->push_back(*watched); };
  ASSERT_EQ(run({key::DOWN, key::DOWN, key::DOWN, key::DOWN, key::DOWN, key::ESCAPE}), -1);
  // Three Downs move the bar within the first view, whose top is item 0. The fourth and fifth
  // scroll, and value holds the top item negated: -1, then -2.
  EXPECT_EQ(seen, (std::vector<std::int16_t>{0, 0, 0, -1, -2}));
  EXPECT_EQ(value, 0) << "the exit key puts the value back";
}

TEST_F(ListFormTest, OnMoveGetsTheIndexUnderTheBar) {
  // The start position and the Enter that ends the form make no call; each of the four moves makes
  // one.
  ASSERT_EQ(run({key::DOWN, key::END, key::UP, key::HOME, key::ENTER}), 0);
  EXPECT_EQ(moves, (std::vector<int>{1, 7, 6, 0}));
}

TEST_F(FormTest, AFormWithoutFieldsEndsAtOnce) {
  f.on_open = count_open;
  opens = 0;
  open();
  EXPECT_EQ(form_run(form), 0);  // no key queued: none is read
  EXPECT_EQ(opens, 1);
  EXPECT_EQ(win_shown(f.win), 0);
}

TEST_F(FormTest, CloseDeletesTheWindowWhenAsked) {
  f.delete_on_close = 1;
  open();
  int win = f.win;
  ASSERT_NE(win, -1);
  // The member is set to -1 so that TearDown does not close the same handle a second time.
  EXPECT_EQ(form_close(std::exchange(form, -1)), 0);
  EXPECT_EQ(win_get_spec(win), nullptr);
  EXPECT_EQ(f.win, win) << "the handle is left as it was";
}

// The form opened before another is still run by its own handle, and stays
// open when the later one closes.
TEST_F(ButtonFormTest, EveryOpenFormRunsByItsOwnHandle) {
  std::uint8_t ok_value = 0;
  choice_field ok{.value = &ok_value,
                  .label = "OK",
                  .label_attr = 0x1E00,
                  .mark_attr = 0x1F00,
                  .row = 1,
                  .col = 4};
  form_spec later{.entries = {{{FORM_BUTTON_DEFAULT, &ok}, {FORM_END, {}}}},
                  .spec = {.rows = 4, .cols = 20}};
  const int later_form = form_open(&later);
  ASSERT_NE(later_form, -1);
  EXPECT_NE(later_form, form);

  // The earlier form takes these keys although another was opened after it, so a run depends on
  // the handle and not on which form is newest.
  ASSERT_EQ(run({'x', key::ENTER}), 0);
  EXPECT_STREQ(name.data(), "xAnn");
  EXPECT_EQ(ok_value, 0) << "the later form, which marks OK as it starts, did not run";
  queue({key::ENTER});
  EXPECT_EQ(form_run(later_form), 0);
  EXPECT_EQ(ok_value, 1);

  EXPECT_EQ(form_close(later_form), 0);
  EXPECT_EQ(run({key::ESCAPE}), -1);
  // The Escape run just before left its own error code here.
  tk_error = 0;
  EXPECT_EQ(form_run(later_form), -1) << "a closed form's handle names nothing";
  EXPECT_EQ(tk_error, TK_ERR_NO_CURRENT);
}

// Run in a fresh process: the open forms live as long as the process.
bool form_table_errors() {
  screen_open(SCREEN_ONLY);
  bool run13 = form_run(0) == -1 && tk_error == TK_ERR_NO_CURRENT;
  tk_error = 0;
  bool close13 = form_close(-1) == -1 && tk_error == TK_ERR_NO_CURRENT;
  std::array<form_spec, 18> forms{};
  std::vector<int> handles;
  // Handles are kept for the forms that opened: 17 of the 18. The last one must fail with the
  // stack error and have -1 as its window.
  for (form_spec& s : forms) {
    s.spec = {.rows = 3, .cols = 10};
    if (const int h = form_open(&s); h != -1) handles.push_back(h);
  }
  // Read before any form is closed, while tk_error still belongs to the failed open.
  bool full = tk_error == TK_ERR_STACK_FULL && forms.back().win == -1;
  int closed = 0;
  for (const int h : handles) closed += form_close(h) == 0 ? 1 : 0;
  return run13 && close13 && handles.size() == 17 && full && closed == 17;
}

TEST(FormStack, NoCurrentFormIsError13AndThe18thOpenError17) {
  // The threadsafe style starts the test program again for the child, which therefore has no form
  // open yet. The result comes back as the exit code, 0 when all checks held.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(form_table_errors() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

}  // namespace
