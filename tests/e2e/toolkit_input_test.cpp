// Keys, the line editor, pick lists and forms end to end: the probe's input
// scenarios in a real terminal, keys sent as the terminal sends them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tests/harness/terminal.h"

namespace {

using harness::Key;
using harness::Terminal;
using namespace std::chrono_literals;

// Rows count from zero, so this is the bottom line of the program's 25-row logical screen, where
// the probe writes its key values and results. After a resize the logical screen may start further
// down, and this number no longer fits.
constexpr int STATUS_ROW = 24;

// The first argument names the probe's scenario and the rest are that scenario's own parameters.
// The environment keeps its default here; expect_key_values() replaces it afterwards.
harness::Options probe(std::vector<std::string> args, std::string term = "xterm-256color") {
  harness::Options o;
  o.argv = {QUILLO_PROBE};
  o.argv.insert(o.argv.end(), args.begin(), args.end());
  o.term = std::move(term);
  return o;
}

// The cursor is not a screen text: poll it while the program's output goes on.
bool wait_cursor(Terminal& t, int row, int col) {
  // The check comes before the wait, so a cursor already in place costs no time. After 200 rounds
  // without a match the result is false and the caller's assertion reports it.
  for (int i = 0; i < 200; ++i) {
    if (t.cursor_row() == row && t.cursor_col() == col) return true;
    t.wait_quiet(20ms, 200ms);
  }
  return false;
}

// A change of colour alone leaves the text as it was, so the text waits can't notice it; the
// attribute is polled like the cursor.
bool wait_attr(Terminal& t, int row, int col, std::uint8_t attr) {
  for (int i = 0; i < 200; ++i) {
    if (t.cell(row, col).attr == attr) return true;
    t.wait_quiet(20ms, 200ms);
  }
  return false;
}

// Waits for the scenario's result row, then ends the scenario with a key.
void expect_result(Terminal& t, const std::string& result) {
  // EXPECT rather than ASSERT, so that after a wrong result the program is still sent its closing
  // key and its exit is still checked. The match starts at column 0 and need not cover the whole
  // row: one button form test stops at "err=0" where another goes on to "shown=0".
  EXPECT_TRUE(t.wait_for_text_at(STATUS_ROW, 0, result)) << t.row_text(STATUS_ROW);
  t.send_text("q");
  EXPECT_TRUE(t.wait_exit());
  EXPECT_EQ(t.exit_code(), 0);
  EXPECT_TRUE(t.terminal_restored());
}

// ---- keys -----------------------------------------------------------------

struct KeyCase {
  // Used in the failure message, so it should tell the rows of one table apart.
  std::string name;
  // May send more than one character, as long as exactly one key value comes out of it: the row
  // that sends "☃x" expects just the x.
  std::function<void(Terminal&)> send;
  // 0 stands for a key that was read but has no PC value, and also for Ctrl-2; it does not mean
  // that nothing arrived.
  int value;
};

// The order of the rows matters, because one program reads them all: "and leaves nothing behind"
// checks the sequence sent just before it, and "typing goes on after it" checks the meta byte. A
// modifier shifts a function key's value by tens: Shift adds 10, Ctrl 20 and Alt 30, so F1 is 261
// and Shift-F1 271, F2 is 262 and Ctrl-F2 282, F10 is 270 and Alt-F10 300.
const KeyCase XTERM_KEYS[] = {
    {"Alt-D", [](Terminal& t) { t.send_alt('d'); }, 344},
    {"Escape alone", [](Terminal& t) { t.send_key(Key::ESCAPE); }, 27},
    {"Alt-Shift-D", [](Terminal& t) { t.send_alt('D'); }, 344},
    {"Alt-Q", [](Terminal& t) { t.send_alt('q'); }, 332},
    {"Alt-M", [](Terminal& t) { t.send_alt('m'); }, 357},
    {"Alt-1", [](Terminal& t) { t.send_alt('1'); }, 320},
    {"Alt-=", [](Terminal& t) { t.send_alt('='); }, 331},
    {"Alt-; has no value", [](Terminal& t) { t.send_alt(';'); }, 0},
    {"Alt-O", [](Terminal& t) { t.send_alt('O'); }, 340},
    {"Alt-[ has no value", [](Terminal& t) { t.send_alt('['); }, 0},
    {"an unnamed sequence is one key", [](Terminal& t) { t.send_bytes("\x1b[99;9~"); }, 0},
    {"and leaves nothing behind", [](Terminal& t) { t.send_text("x"); }, 'x'},
    {"F1", [](Terminal& t) { t.send_key(Key::F1); }, 261},
    {"F2", [](Terminal& t) { t.send_key(Key::F2); }, 262},
    {"F10", [](Terminal& t) { t.send_key(Key::F10); }, 270},
    {"Shift-F1", [](Terminal& t) { t.send_key(Key::F1, harness::SHIFT); }, 271},
    {"Ctrl-F2", [](Terminal& t) { t.send_key(Key::F2, harness::CTRL); }, 282},
    {"Alt-F10", [](Terminal& t) { t.send_key(Key::F10, harness::ALT); }, 300},
    {"Shift-Tab", [](Terminal& t) { t.send_key(Key::SHIFT_TAB); }, 301},
    {"Del", [](Terminal& t) { t.send_key(Key::DEL); }, 317},
    {"Ins", [](Terminal& t) { t.send_key(Key::INS); }, 318},
    {"PgDn", [](Terminal& t) { t.send_key(Key::PGDN); }, 315},
    {"PgUp", [](Terminal& t) { t.send_key(Key::PGUP); }, 316},
    {"Home", [](Terminal& t) { t.send_key(Key::HOME); }, 313},
    {"End", [](Terminal& t) { t.send_key(Key::END); }, 314},
    {"Up", [](Terminal& t) { t.send_key(Key::UP); }, 310},
    {"Down", [](Terminal& t) { t.send_key(Key::DOWN); }, 309},
    {"Left", [](Terminal& t) { t.send_key(Key::LEFT); }, 311},
    {"Right", [](Terminal& t) { t.send_key(Key::RIGHT); }, 312},
    {"Ctrl-Left", [](Terminal& t) { t.send_key(Key::LEFT, harness::CTRL); }, 303},
    {"Ctrl-Right", [](Terminal& t) { t.send_key(Key::RIGHT, harness::CTRL); }, 304},
    {"Ctrl-Up", [](Terminal& t) { t.send_key(Key::UP, harness::CTRL); }, 358},
    {"Ctrl-Down", [](Terminal& t) { t.send_key(Key::DOWN, harness::CTRL); }, 359},
    {"Ctrl-Home", [](Terminal& t) { t.send_key(Key::HOME, harness::CTRL); }, 307},
    {"Ctrl-End", [](Terminal& t) { t.send_key(Key::END, harness::CTRL); }, 305},
    {"Ctrl-PgUp", [](Terminal& t) { t.send_key(Key::PGUP, harness::CTRL); }, 308},
    {"Ctrl-PgDn", [](Terminal& t) { t.send_key(Key::PGDN, harness::CTRL); }, 306},
    {"Shift-Left has no value", [](Terminal& t) { t.send_key(Key::LEFT, harness::SHIFT); }, 0},
    {"Backspace (DEL)", [](Terminal& t) { t.send_key(Key::BACKSPACE); }, 8},
    {"Backspace (BS)", [](Terminal& t) { t.send_bytes("\x08"); }, 8},
    {"Enter", [](Terminal& t) { t.send_key(Key::ENTER); }, 13},
    {"line feed", [](Terminal& t) { t.send_bytes("\n"); }, 10},
    {"Tab", [](Terminal& t) { t.send_key(Key::TAB); }, 9},
    {"Ctrl-2", [](Terminal& t) { t.send_ctrl('2'); }, 0},
    {"Ctrl-A", [](Terminal& t) { t.send_ctrl('a'); }, 1},
    {"typed e acute", [](Terminal& t) { t.send_text("é"); }, 130},
    {"a character without a PC code or stand-in is refused", [](Terminal& t) { t.send_text("☃x"); },
     'x'},
    {"a meta byte is an Alt key", [](Terminal& t) { t.send_bytes("\xE4"); }, 344},
    {"typing goes on after it", [](Terminal& t) { t.send_text("é"); }, 130},
};

// Every key's value appears as "kN=VALUE" on the status row, N counting the
// keys read, so one program reads the whole table.
void expect_key_values(const std::string& term, const std::vector<KeyCase>& cases,
                       std::vector<std::string> env = {}) {
  // The caller's term picks the terminfo entry the program works with, while the expected values
  // stay those of the table.
  harness::Options options = probe({"key_echo"}, term);
  options.env = std::move(env);
  Terminal t(options);
  // Waiting for this text also keeps the first key from being sent before the probe is up. A
  // failed ASSERT leaves this helper but not the calling test, so a loop over several terminals
  // goes on with the next one.
  ASSERT_TRUE(t.wait_for_text("poll=-1")) << "a read without waiting finds no key";
  int n = 0;
  for (const KeyCase& c : cases) {
    // The next key is sent after this one's value has shown or the wait has run out. That keeps a
    // lone Escape apart from the ESC that begins the following Alt key.
    c.send(t);
    // The newest key stands at column 0 with the older ones to its right. The closing space makes
    // the number complete: without it "k1=30" would also match "k1=301".
    std::string expected = "k" + std::to_string(++n) + "=" + std::to_string(c.value) + " ";
    // A key that is lost or arrives as two puts N out of step, so the rows after it fail as well;
    // the first failure is the one that tells what went wrong.
    EXPECT_TRUE(t.wait_for_text_at(STATUS_ROW, 0, expected))
        << term << ": " << c.name << " gave " << t.row_text(STATUS_ROW).substr(0, 12);
  }
  // A plain q ends the probe, so a table must not contain one as a key to be tested. Alt-Q is a
  // different key and may stand there.
  t.send_text("q");
  EXPECT_TRUE(t.wait_exit());
  EXPECT_EQ(t.exit_code(), 0);
}

TEST(InputKeyValues, XtermKeysArriveAsThePcKeyValues) {
  expect_key_values("xterm-256color",
                    std::vector<KeyCase>(std::begin(XTERM_KEYS), std::end(XTERM_KEYS)));
}

TEST(InputKeyValues, TheLinuxConsoleKeysArriveAlike) {
  const std::vector<KeyCase> cases = {
      {"F1", [](Terminal& t) { t.send_key(Key::F1); }, 261},
      {"F5", [](Terminal& t) { t.send_key(Key::F5); }, 265},
      {"Home", [](Terminal& t) { t.send_key(Key::HOME); }, 313},
      {"End", [](Terminal& t) { t.send_key(Key::END); }, 314},
      {"Shift-Tab", [](Terminal& t) { t.send_key(Key::SHIFT_TAB); }, 301},
      {"Alt-D", [](Terminal& t) { t.send_alt('d'); }, 344},
      {"Escape alone", [](Terminal& t) { t.send_key(Key::ESCAPE); }, 27},
  };
  expect_key_values("ibm-pc", cases);
}

// What terminals send for the keys besides what their terminfo entry names:
// a multiplexer sends its own encodings whatever TERM says inside it (tmux:
// Home ESC[1~, F2 ESC OQ), and consoles differ among themselves.
struct Encoding {
  // The sequence as a C string, beginning with ESC; byte_cases() relies on that when it replaces
  // the first byte in the name.
  const char* bytes;
  int value;
};

// These hold whatever TERM says; a sequence whose meaning depends on the terminfo entry belongs in
// a table of its own, as Shift-F3 does. The modifier parameter is 1 plus 1 for Shift, 2 for Alt
// and 4 for Ctrl: ESC[1;5Q is F2 with 5 = 1 + 4, so Ctrl-F2, 262 + 20 = 282, and the 6 in ESC[1;6P
// is Ctrl with Shift, which has no value.
const Encoding COMMON_ENCODINGS[] = {
    // Cursor keys in normal and application mode, with Ctrl (xterm, rxvt).
    {"\x1b[A", 310},
    {"\x1bOA", 310},
    {"\x1b[B", 309},
    {"\x1bOB", 309},
    {"\x1b[C", 312},
    {"\x1bOD", 311},
    {"\x1b[1;5A", 358},
    {"\x1bOa", 358},
    {"\x1b[1;5D", 303},
    {"\x1bOc", 304},
    // Home and End in all their forms.
    {"\x1b[H", 313},
    {"\x1bOH", 313},
    {"\x1b[1~", 313},
    {"\x1b[7~", 313},
    {"\x1b[F", 314},
    {"\x1bOF", 314},
    {"\x1b[4~", 314},
    {"\x1b[8~", 314},
    {"\x1b[1;5H", 307},
    {"\x1b[7^", 307},
    {"\x1b[1;5F", 305},
    {"\x1b[8^", 305},
    // The editing keys and Shift-Tab.
    {"\x1b[2~", 318},
    {"\x1b[3~", 317},
    {"\x1b[5~", 316},
    {"\x1b[6~", 315},
    {"\x1b[5;5~", 308},
    {"\x1b[6^", 306},
    {"\x1b[Z", 301},
    // F1-F11: xterm and VT100, VT220 and rxvt, the Linux console.
    {"\x1bOP", 261},
    {"\x1b[11~", 261},
    {"\x1b[[A", 261},
    {"\x1bOQ", 262},
    {"\x1b[12~", 262},
    {"\x1b[[B", 262},
    {"\x1bOR", 263},
    {"\x1b[13~", 263},
    {"\x1bOS", 264},
    {"\x1b[14~", 264},
    {"\x1b[15~", 265},
    {"\x1b[[E", 265},
    {"\x1b[17~", 266},
    {"\x1b[21~", 270},
    {"\x1b[23~", 302},
    // With modifiers: xterm's parameter, older xterms' ESC O form, rxvt's ^.
    {"\x1b[1;2P", 271},
    {"\x1b[1;5Q", 282},
    {"\x1b[1;3S", 294},
    {"\x1bO5P", 281},
    {"\x1bO2S", 274},
    {"\x1b[15;2~", 275},
    {"\x1b[21;5~", 290},
    {"\x1b[21;3~", 300},
    {"\x1b[21^", 290},
    {"\x1b[12^", 282},
    // A combination without a PC value is one key all the same.
    {"\x1b[1;6P", 0},
    {"\x1b[3;5~", 0},
};

// rxvt's and the Linux console's Shift-F3 is ESC[25~, which the Linux
// console's terminfo entry names F13 (Shift-F1 by xterm's count): the entry
// wins where it names a string.
const Encoding SHIFT_F3[] = {{"\x1b[25~", 273}};
// The same bytes as in SHIFT_F3 with another value: F1's 261 plus 10 for Shift, where the other
// table has F3's 263 plus 10.
const Encoding SHIFT_F3_BY_LINUX_TERMINFO[] = {{"\x1b[25~", 271}};

// Gives two cases for an encoding, the sequence and then a plain x, so their order must be kept.
// If the decoder stopped too early, the rest of the sequence would arrive as keys and the x would
// not have the number expected of it.
std::vector<KeyCase> byte_cases(std::span<const Encoding> encodings) {
  std::vector<KeyCase> cases;
  for (const Encoding& e : encodings) {
    // Copied into a string that the lambda captures by value, since the case is run long after
    // this loop has ended. The name drops the ESC byte and spells it out, which keeps failure
    // messages printable.
    std::string bytes = e.bytes;
    cases.push_back(
        {"ESC" + bytes.substr(1), [bytes](Terminal& t) { t.send_bytes(bytes); }, e.value});
    // Each is taken whole: the key typed next arrives alone.
    cases.push_back({"x after ESC" + bytes.substr(1), [](Terminal& t) { t.send_text("x"); }, 'x'});
  }
  return cases;
}

TEST(InputKeyValues, EveryCommonEncodingArrivesUnderEveryTerm) {
  for (const char* term : {"xterm-256color", "tmux-256color", "screen", "linux"}) {
    SCOPED_TRACE(term);
    std::vector<KeyCase> cases = byte_cases(COMMON_ENCODINGS);
    // Compared as a string_view to look at the characters; comparing the two char pointers would
    // compare addresses.
    const bool linux_console = std::string_view(term) == "linux";
    const auto extra =
        byte_cases(linux_console ? std::span<const Encoding>(SHIFT_F3_BY_LINUX_TERMINFO)
                                 : std::span<const Encoding>(SHIFT_F3));
    // Added to the same list, so the terminal-dependent sequence is read by the same program as
    // the common ones.
    cases.insert(cases.end(), extra.begin(), extra.end());
    expect_key_values(term, cases);
  }
}

TEST(InputKeyValues, InASingleByteLocaleEightBitBytesAreAltKeys) {
  // A meta byte is the character's code with the top bit set: 0xE4 is 0x80 + 0x64, a d, and 0xB1
  // is 0x80 + 0x31, a 1. They give the same values as Alt-D and Alt-1 sent with ESC.
  const std::vector<KeyCase> cases = {
      {"meta d", [](Terminal& t) { t.send_bytes("\xE4"); }, 344},
      {"meta 1", [](Terminal& t) { t.send_bytes("\xB1"); }, 320},
      {"Alt-D", [](Terminal& t) { t.send_alt('d'); }, 344},
      {"plain x", [](Terminal& t) { t.send_text("x"); }, 'x'},
  };
  // In the C locale a byte is a whole character, so 0xE4 does not begin a UTF-8 sequence here.
  expect_key_values("xterm-256color", cases, {"LANG=C"});
}

TEST(InputKeyValues, ABrokenCharacterIsAMetaKeyAndKeepsWhatFollowed) {
  Terminal t(probe({"key_echo"}));
  ASSERT_TRUE(t.wait_for_text("poll=-1"));
  // Both bytes go out in one write, so the decoder meets the x where it looks for the continuation
  // byte. It must give 0xC3 as a meta key, 0x80 + 0x43 for C, and still deliver the x (120) as the
  // second key.
  t.send_bytes("\xC3x");  // a UTF-8 lead byte without its continuation
  EXPECT_TRUE(t.wait_for_text_at(STATUS_ROW, 0, "k2=120 k1=353 "))
      << t.row_text(STATUS_ROW);  // Alt-C
}

TEST(InputKeyValues, AResizeNeverArrivesAsAKey) {
  Terminal t(probe({"key_echo"}));
  ASSERT_TRUE(t.wait_for_text("poll=-1"));
  // Resized before any key is sent: had the resize counted as a key, the x would show as k2 and
  // not as k1. The 25 by 80 screen in 30 by 100 starts at row (30 - 25) / 2 = 2 and column (100 -
  // 80) / 2 = 10, hence the 26 and 10 below.
  t.resize(30, 100);
  t.send_text("x");
  // The logical screen is centred now: its status row is terminal row 26.
  EXPECT_TRUE(t.wait_for_text_at(26, 10, "k1=120 ")) << t.row_text(26);
}

// ---- the line editor ----------------------------------------------------------

// The probe's field: window row 1 of a window at (5, 10), so screen row 6
// from column 10.
constexpr int FIELD_ROW = 6;
constexpr int FIELD_COL = 10;

// Both ends are included, counting from 1, and the alphabet starts again after Z: letters(21, 40)
// is U to Z followed by A to N.
std::string letters(int from, int to) {
  std::string s;
  for (int i = from; i <= to; ++i) s += static_cast<char>('A' + (i - 1) % 26);
  return s;
}

TEST(InputLineEditor, FortyCharactersInWidthFortyShowCharacters21To40) {
  // The first number is the most characters the text may have, the second the width of the field
  // on screen.
  Terminal t(probe({"line_edit", "60", "40"}));
  // The field starts empty, so there is no text to wait for; the cursor's arrival shows that the
  // editor is ready.
  ASSERT_TRUE(wait_cursor(t, FIELD_ROW, FIELD_COL));
  t.send_text(letters(1, 40));
  // The fortieth character would leave the cursor just outside the field, so the view has moved on
  // by half the width: twenty characters, then twenty blanks with the cursor on the first of them.
  ASSERT_TRUE(t.wait_for_text_at(FIELD_ROW, FIELD_COL, letters(21, 40) + std::string(20, ' ')))
      << t.row_text(FIELD_ROW);
  EXPECT_TRUE(wait_cursor(t, FIELD_ROW, FIELD_COL + 20));
  EXPECT_TRUE(wait_attr(t, FIELD_ROW, FIELD_COL, 0x70));
  t.send_key(Key::ENTER);
  expect_result(t, "rc=40 buf=[" + letters(1, 40) + "]");
}

TEST(InputLineEditor, EndOnATenCharacterTextPutsTheCursorAfterIt) {
  Terminal t(probe({"line_edit", "60", "40", "abcdefghij"}));
  ASSERT_TRUE(t.wait_for_text_at(FIELD_ROW, FIELD_COL, "abcdefghij"));
  // A text given beforehand is entered at its start, not after its last character.
  EXPECT_TRUE(wait_cursor(t, FIELD_ROW, FIELD_COL));
  t.send_key(Key::END);
  EXPECT_TRUE(wait_cursor(t, FIELD_ROW, FIELD_COL + 10));
  t.send_text("X");
  ASSERT_TRUE(t.wait_for_text_at(FIELD_ROW, FIELD_COL, "abcdefghijX "));
  t.send_key(Key::ENTER);
  expect_result(t, "rc=11 buf=[abcdefghijX]");
}

TEST(InputLineEditor, AFullTextIgnoresPrintableKeysButTakesBackspace) {
  Terminal t(probe({"line_edit", "5", "10", "abcde"}));
  ASSERT_TRUE(t.wait_for_text_at(FIELD_ROW, FIELD_COL, "abcde"));
  t.send_key(Key::END);
  // The text already holds its five characters, so the x is dropped. Had it been taken, the
  // Backspace would remove the x and leave "abcde" instead of "abcd".
  t.send_text("x");
  t.send_key(Key::BACKSPACE);
  ASSERT_TRUE(t.wait_for_text_at(FIELD_ROW, FIELD_COL, "abcd  "));
  t.send_text("y");
  ASSERT_TRUE(t.wait_for_text_at(FIELD_ROW, FIELD_COL, "abcdy "));
  t.send_key(Key::ENTER);
  expect_result(t, "rc=5 buf=[abcdy]");
}

TEST(InputLineEditor, CursorKeysAndDeleteEditInsideTheText) {
  Terminal t(probe({"line_edit", "20", "20", "hello"}));
  ASSERT_TRUE(t.wait_for_text_at(FIELD_ROW, FIELD_COL, "hello"));
  t.send_key(Key::END);
  // From behind the o two steps back lead to the second l, and Del takes the character under the
  // cursor.
  t.send_key(Key::LEFT);
  t.send_key(Key::LEFT);
  t.send_key(Key::DEL);  // "helo"
  t.send_key(Key::HOME);
  t.send_key(Key::DEL);  // "elo"
  t.send_key(Key::RIGHT);
  // Typing inserts: between the e and the l of "elo" it gives "eXlo", where overwriting would give
  // "eXo".
  t.send_text("X");
  ASSERT_TRUE(t.wait_for_text_at(FIELD_ROW, FIELD_COL, "eXlo "));
  t.send_key(Key::ENTER);
  expect_result(t, "rc=4 buf=[eXlo]");
}

TEST(InputLineEditor, EscapeEmptiesTheTextAndEndsWithZeroOutsideFormMode) {
  Terminal t(probe({"line_edit", "20", "20", "abc"}));
  ASSERT_TRUE(t.wait_for_text_at(FIELD_ROW, FIELD_COL, "abc"));
  t.send_key(Key::ESCAPE);
  // Outside form mode rc is the length of the text, so this 0 can't be told from Enter on an empty
  // field.
  expect_result(t, "rc=0 buf=[]");
}

TEST(InputLineEditor, InFormModeTheExitKeyAndTabAreReturned) {
  {
    // A negative length selects form mode, in which rc is the key that ended the editing instead
    // of the text's length. Escape still empties the text; Tab, below, keeps it.
    Terminal t(probe({"line_edit", "-20", "20", "abc"}));
    ASSERT_TRUE(t.wait_for_text_at(FIELD_ROW, FIELD_COL, "abc"));
    t.send_key(Key::ESCAPE);
    expect_result(t, "rc=27 buf=[]");
  }
  {
    Terminal t(probe({"line_edit", "-20", "20", "abc"}));
    ASSERT_TRUE(t.wait_for_text_at(FIELD_ROW, FIELD_COL, "abc"));
    t.send_key(Key::TAB);
    expect_result(t, "rc=9 buf=[abc]");
  }
}

// ---- the pick list ---------------------------------------------------------------

// Twenty items in fourteen rows: window interior from (3, 20), items from
// window row 1 and column 1, so item row r is screen row 4 + r from column 21.
constexpr int LIST_ROW = 4;
constexpr int LIST_COL = 21;
constexpr std::uint8_t BAR = 0x4F;

// Looks at one cell near the right end of each visible row, beyond the item names. All the rows
// with the bar's colour are returned, so that a bar drawn twice or not at all can be noticed.
std::vector<int> bar_rows(const Terminal& t) {
  std::vector<int> rows;
  for (int r = 0; r < 14; ++r) {
    if (t.cell(LIST_ROW + r, LIST_COL + 19).attr == BAR) rows.push_back(r);
  }
  return rows;
}

// Tests call start() first: until then term is null, and keys() and poll_bar() use it unchecked.
class InputPickList : public ::testing::Test {
 protected:
  void start(std::vector<std::string> flags = {}) {
    // The scenario name has to come first; the flags follow in the order given.
    flags.insert(flags.begin(), "pick_list");
    term = std::make_unique<Terminal>(probe(flags));
    ASSERT_TRUE(term->wait_for_text_at(LIST_ROW, LIST_COL, "Alfa"));
    // Drawn items alone don't show that the list is ready; the bar on the first row is the state
    // from which the tests count their key presses.
    ASSERT_TRUE(poll_bar(0));
  }
  bool poll_bar(int row) {
    for (int i = 0; i < 200; ++i) {
      // Compares with the whole list of marked rows, so an old bar still on screen next to the new
      // one does not pass.
      if (bar_rows(*term) == std::vector<int>{row}) return true;
      term->wait_quiet(20ms, 200ms);
    }
    return false;
  }
  void keys(Key k, int times) {
    for (int i = 0; i < times; ++i) term->send_key(k);
  }
  std::unique_ptr<Terminal> term;
};

TEST_F(InputPickList, DownEndAndHomeScrollTheTwentyItems) {
  start();
  // Thirteen presses reach the bottom row and the fourteenth scrolls by one: item 14, Oscar,
  // counting from 0, is on row 13 and item 1, Bravo, on top. After End the last item is 19 and the
  // top one 19 - 13 = 6, Golf.
  keys(Key::DOWN, 14);
  ASSERT_TRUE(term->wait_for_text_at(LIST_ROW, LIST_COL, "Bravo"));
  EXPECT_TRUE(poll_bar(13));
  EXPECT_TRUE(term->wait_for_text_at(LIST_ROW + 13, LIST_COL, "Oscar"));
  term->send_key(Key::END);
  ASSERT_TRUE(term->wait_for_text_at(LIST_ROW, LIST_COL, "Golf"));
  EXPECT_TRUE(term->wait_for_text_at(LIST_ROW + 13, LIST_COL, "Tango"));
  EXPECT_TRUE(poll_bar(13));
  term->send_key(Key::HOME);
  ASSERT_TRUE(term->wait_for_text_at(LIST_ROW, LIST_COL, "Alfa"));
  EXPECT_TRUE(poll_bar(0));
  term->send_key(Key::UP);  // on the first row with the first item shown: nothing
  term->send_key(Key::ENTER);
  expect_result(*term, "rc=0 choice=0 err=0");
}

TEST_F(InputPickList, EnterOnRowThreeWithItemFiveFirstGivesEight) {
  start();
  // Item 18 on row 13 puts item 5, Foxtrot, on top. Ten steps up reach item 8, which is still in
  // view, so nothing scrolls and the bar stands on row 8 - 5 = 3.
  keys(Key::DOWN, 18);
  ASSERT_TRUE(term->wait_for_text_at(LIST_ROW, LIST_COL, "Foxtrot"));
  keys(Key::UP, 10);
  ASSERT_TRUE(poll_bar(3));
  term->send_key(Key::ENTER);
  expect_result(*term, "rc=0 choice=8 err=0");
}

TEST_F(InputPickList, ALetterOutsideTheVisibleRowsDoesNothing) {
  start();
  term->send_text("p");  // Papa is item 16, below the fourteen rows
  term->send_text("d");  // Delta is shown: chosen at once
  // No Enter is sent: the d alone ends the list with Delta, which is 3 counting from 0. Had the p
  // acted, the choice would be 15.
  expect_result(*term, "rc=0 choice=3 err=0");
}

TEST_F(InputPickList, WithLetterMovesALetterOnlyMovesTheBar) {
  start({"moves"});
  term->send_text("D");
  ASSERT_TRUE(poll_bar(3));
  // Shows that the list is still running after the letter and that the cursor keys go on from
  // where the letter put the bar.
  term->send_key(Key::DOWN);
  ASSERT_TRUE(poll_bar(4));
  term->send_key(Key::ENTER);
  expect_result(*term, "rc=0 choice=4 err=0");
}

TEST_F(InputPickList, EscapeLeavesWithMinusOneAndError16) {
  start();
  term->send_key(Key::DOWN);
  ASSERT_TRUE(poll_bar(1));
  term->send_key(Key::ESCAPE);
  // The choice is -1 although the bar had moved to the second item.
  expect_result(*term, "rc=-1 choice=-1 err=16");
}

TEST_F(InputPickList, CallItemRunsTheChosenItemsAction) {
  start({"call", "hide"});
  keys(Key::DOWN, 2);
  ASSERT_TRUE(poll_bar(2));
  term->send_key(Key::ENTER);
  expect_result(*term, "rc=0 choice=2 err=0 action=2 shown=0");
}

// ---- forms ---------------------------------------------------------------------

// Form windows have their interior at (6, 10): window (row, col) is screen
// (6 + row, 10 + col).
constexpr int FORM_TOP = 6;
constexpr int FORM_LEFT = 10;
// Screen texts are compared as PC character codes, one byte a cell. The double frame marks the
// button that Enter will press, so looking at the two corners tells which one it is.
constexpr char DOUBLE_CORNER = '\xC9';
constexpr char SINGLE_CORNER = '\xDA';

// Takes window coordinates, as the forms are laid out in: (6, 34) is screen (12, 44).
bool wait_at(Terminal& t, int row, int col, char ch) {
  return t.wait_for_text_at(FORM_TOP + row, FORM_LEFT + col, std::string(1, ch));
}

// Continue's box starts at window (6, 10), Cancel's at (6, 34).
TEST(InputButtonForm, EnterInTheTextFieldEndsWithContinue) {
  Terminal t(probe({"button_form"}));
  ASSERT_TRUE(wait_at(t, 6, 10, DOUBLE_CORNER));
  EXPECT_TRUE(wait_at(t, 6, 34, SINGLE_CORNER));
  ASSERT_TRUE(t.wait_for_text_at(FORM_TOP + 2, FORM_LEFT + 11, "Ann"));
  t.send_key(Key::ENTER);
  expect_result(t, "rc=0 continue=1 cancel=0 text=[Ann] err=0 shown=0");
}

TEST(InputButtonForm, TabTabMovesTheMarkToCancelAndEnterPressesIt) {
  Terminal t(probe({"button_form"}));
  ASSERT_TRUE(wait_at(t, 6, 10, DOUBLE_CORNER));
  // The first Tab leaves the text field for Continue, the second goes on to Cancel.
  t.send_key(Key::TAB);
  t.send_key(Key::TAB);
  ASSERT_TRUE(wait_at(t, 6, 34, DOUBLE_CORNER));
  EXPECT_TRUE(wait_at(t, 6, 10, SINGLE_CORNER));
  t.send_key(Key::ENTER);
  // Pressing Cancel is an ordinary end with rc=0, unlike Escape, which gives -1; the caller has to
  // look at the buttons' values.
  expect_result(t, "rc=0 continue=0 cancel=1 text=[Ann] err=0");
}

TEST(InputButtonForm, TabFromCancelRestoresContinueAndGoesToTheFirstField) {
  Terminal t(probe({"button_form"}));
  ASSERT_TRUE(wait_at(t, 6, 10, DOUBLE_CORNER));
  t.send_key(Key::TAB);
  t.send_key(Key::TAB);
  ASSERT_TRUE(wait_at(t, 6, 34, DOUBLE_CORNER));
  // Cancel is the last field, so this Tab wraps round to the text field, and the mark returns to
  // Continue as the default.
  t.send_key(Key::TAB);
  ASSERT_TRUE(wait_at(t, 6, 10, DOUBLE_CORNER));
  EXPECT_TRUE(wait_at(t, 6, 34, SINGLE_CORNER));
  t.send_text("Jo");  // back in the text field, at its start
  ASSERT_TRUE(t.wait_for_text_at(FORM_TOP + 2, FORM_LEFT + 11, "JoAnn"));
  t.send_key(Key::ENTER);
  expect_result(t, "rc=0 continue=1 cancel=0 text=[JoAnn] err=0");
}

TEST(InputButtonForm, EscapeInTheTextFieldCancelsAndEmptiesIt) {
  Terminal t(probe({"button_form"}));
  ASSERT_TRUE(t.wait_for_text_at(FORM_TOP + 2, FORM_LEFT + 11, "Ann"));
  t.send_key(Key::ESCAPE);
  // Continue still reads 1 after an Escape, so the button values mean something only once rc has
  // been checked.
  expect_result(t, "rc=-1 continue=1 cancel=0 text=[] err=16");
}

TEST(InputButtonForm, WithExitKeyZeroEscapeChangesNothingAndCtrl2Cancels) {
  Terminal t(probe({"button_form", "exit0", "bell"}));
  ASSERT_TRUE(t.wait_for_text_at(FORM_TOP + 2, FORM_LEFT + 11, "Ann"));
  t.send_text("J");
  ASSERT_TRUE(t.wait_for_text_at(FORM_TOP + 2, FORM_LEFT + 11, "JAnn"));
  // Nothing follows the Escape on screen, so the time it is given to act is
  // the wait for quiet: the form must still be there, its text unchanged.
  t.send_key(Key::ESCAPE);
  t.wait_quiet();
  EXPECT_EQ(t.text_at(FORM_TOP + 2, FORM_LEFT + 11, 5), "JAnn ");
  // The result row is written when the form ends, so a blank status row shows that it is still
  // running.
  EXPECT_EQ(t.text_at(STATUS_ROW, 0, 3), "   ") << "the form has not ended";
  // Ctrl-2 arrives with the value 0, as in XTERM_KEYS, and so matches the exit key this form was
  // given.
  t.send_ctrl('2');
  expect_result(t, "rc=-1 continue=1 cancel=0 text=[] err=16");
}

// Group 10's marks in window column 4, group 20's in column 30, rows 1-3.
TEST(InputRadioForm, TabAndShiftTabEnterEachGroupAtItsChosenMember) {
  Terminal t(probe({"radio_form"}));
  constexpr char MARK = '\xFE';
  ASSERT_TRUE(wait_at(t, 2, 4, MARK));   // Green, by FORM_RADIO_ON
  EXPECT_TRUE(wait_at(t, 1, 30, MARK));  // Small, by its value
  EXPECT_TRUE(wait_at(t, 2, 30, ' ')) << "a FORM_RADIO_ON after a set member is drawn unchosen";
  // The cursor starts on Green in row 2, the chosen member, and not on the group's first row.
  EXPECT_TRUE(wait_cursor(t, FORM_TOP + 2, FORM_LEFT + 4));
  t.send_key(Key::TAB);
  EXPECT_TRUE(wait_cursor(t, FORM_TOP + 1, FORM_LEFT + 30));
  // Moving within a group also chooses: the mark follows the cursor without a further key.
  t.send_key(Key::DOWN);
  t.send_key(Key::DOWN);
  ASSERT_TRUE(wait_at(t, 3, 30, MARK));  // Large
  t.send_key(Key::DOWN);                 // wraps to Small
  ASSERT_TRUE(wait_at(t, 1, 30, MARK));
  EXPECT_TRUE(wait_at(t, 3, 30, ' '));
  t.send_key(Key::SHIFT_TAB);
  EXPECT_TRUE(wait_cursor(t, FORM_TOP + 2, FORM_LEFT + 4));
  t.send_key(Key::ENTER);
  expect_result(t, "rc=0 g10=010 g20=100 kinds=010000 changes=1:1;3:1;1:1;");
}

TEST(InputCheckForm, OnCheckRefusingKeepsTheFormAndFocusesTheFirstField) {
  Terminal t(probe({"check_form"}));
  ASSERT_TRUE(t.wait_for_text("Urgent"));
  t.send_key(Key::TAB);
  t.send_text(" ");
  ASSERT_TRUE(wait_at(t, 4, 5, '\xFB'));
  // The refusal moves the focus from the check box back to the text field, which is why the z
  // typed next is text. The two Enters make checks=2, while opens=1 shows that the form was not
  // opened anew.
  t.send_key(Key::ENTER);  // refused once
  t.send_text("z");        // lands in the text field again
  ASSERT_TRUE(t.wait_for_text_at(FORM_TOP + 2, FORM_LEFT + 11, "z"));
  EXPECT_TRUE(t.contains("Urgent")) << "the form stays on screen";
  t.send_key(Key::ENTER);
  expect_result(t, "rc=0 opens=1 checks=2 urgent=1 text=[z] changes=1:1;");
}

TEST(InputListForm, DownScrollsTheListAndEnterKeepsTheIndex) {
  Terminal t(probe({"list_form"}));
  // The list's rows from window (3, 5).
  ASSERT_TRUE(t.wait_for_text_at(FORM_TOP + 3, FORM_LEFT + 5, "January"));
  // The list shows four rows. Five steps from January, 0, reach June, 5, on the bottom row, so the
  // top one is 5 - 3 = 2, March.
  for (int i = 0; i < 5; ++i) t.send_key(Key::DOWN);
  ASSERT_TRUE(t.wait_for_text_at(FORM_TOP + 3, FORM_LEFT + 5, "March"));
  EXPECT_TRUE(wait_attr(t, FORM_TOP + 6, FORM_LEFT + 5, 0x4F)) << "the bar on the bottom row";
  t.send_key(Key::ENTER);
  expect_result(t, "rc=0 value=5 moved=5:June");
}

TEST(InputEmptyForm, AFormWhoseFirstEntryIsTheEndReturnsZeroAtOnce) {
  Terminal t(probe({"empty_form"}));
  // No key is sent before this: the form must end by itself, and opens=1 shows that its opening
  // step still ran.
  expect_result(t, "rc=0 opens=1 shown=0");
}

}  // namespace
