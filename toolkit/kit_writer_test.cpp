// The kit's terminal writer against fixed terminfo entries: what goes out
// for a first paint, for small changes, for each colour mode and glyph set,
// and for the last cell of a terminal that scrolls on it.
#include "toolkit/internal/kit_writer.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

namespace {

constexpr Cell cell(char ch, int attr) {
  return static_cast<Cell>(attr << 8 | static_cast<unsigned char>(ch));
}

// xterm-256color's strings, as the expectations spell them out.
const std::string NORMAL = "\x1b(B\x1b[m\x1b[39;49m";
const std::string CLEARED = NORMAL + "\x1b[H\x1b[2J";
const std::string WHITE_ON_BLUE = "\x1b[97;44m";

struct Screen {
  int rows;
  int cols;
  std::vector<Cell> cells;
  Screen(int r, int c, Cell fill)
      : rows(r), cols(c), cells(static_cast<std::size_t>(r * c), fill) {}
  void put(int r, int c, Cell v) { cells[static_cast<std::size_t>(r * cols + c)] = v; }
};

class KitWriter : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_locale_ = std::setlocale(LC_CTYPE, nullptr);
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    use("xterm-256color", ColourMode::COLOUR16, true);
  }
  void TearDown() override { std::setlocale(LC_CTYPE, saved_locale_.c_str()); }

  void use(const char* type, ColourMode mode, bool utf8) {
    TermCaps caps;
    ASSERT_TRUE(caps_of_type(type, caps)) << type;
    writer_.setup(caps, mode, utf8);
  }

  std::string update(const Screen& s, int cursor_row = 0, int cursor_col = 0, bool show = false) {
    std::string out;
    writer_.update(s.rows, s.cols, s.cells, cursor_row, cursor_col, show, out);
    return out;
  }

  TermWriter writer_;

 private:
  std::string saved_locale_;
};

TEST_F(KitWriter, FirstPaintClearsAndEveryLaterUpdateSendsOnlyTheDifference) {
  Screen s(3, 4, cell(' ', 0x1F));
  // The screen is cleared in the colour its blanks want (the terminal
  // erases in the background in force).
  EXPECT_EQ(update(s), NORMAL + WHITE_ON_BLUE + "\x1b[H\x1b[2J");
  EXPECT_EQ(update(s), "");
  s.put(2, 1, cell('X', 0x1F));
  EXPECT_EQ(update(s), "\x1b[3;2HX");
  // Another size, and a terminal that was handed away, start afresh.
  EXPECT_TRUE(
      update(Screen(2, 4, cell(' ', 0x1F))).starts_with(NORMAL + WHITE_ON_BLUE + "\x1b[H\x1b[2J"));
  writer_.forget();
  EXPECT_TRUE(
      update(Screen(2, 4, cell(' ', 0x1F))).starts_with(NORMAL + WHITE_ON_BLUE + "\x1b[H\x1b[2J"));
}

TEST_F(KitWriter, SmallChangesCostTheirCellsAnAddressAndColoursOnlyWhereTheyChange) {
  struct Change {
    int row, col;
    Cell value;
  };
  struct Case {
    const char* name;
    std::vector<Change> changes;
    int cursor_row, cursor_col;
    bool show;
    std::string expect;
  };
  const Case cases[] = {
      {"one cell", {{2, 4, cell('X', 0x1F)}}, 0, 0, false, "\x1b[3;5HX"},
      // From the clear's home position: a line feed, then the column.
      {"a run", {{1, 2, cell('a', 0x1F)}, {1, 3, cell('b', 0x1F)}}, 0, 0, false, "\n\x1b[3Gab"},
      {"a short gap rewritten",
       {{1, 2, cell('a', 0x1F)}, {1, 5, cell('b', 0x1F)}},
       0,
       0,
       false,
       "\n\x1b[3Ga  b"},
      {"a long gap stepped over",
       {{1, 0, cell('a', 0x1F)}, {1, 9, cell('b', 0x1F)}},
       0,
       0,
       false,
       "\n\ra\x1b[8Cb"},
      {"new colours in one sequence",
       {{2, 4, cell('X', 0x4E)}},
       2,
       4,
       false,
       "\x1b[3;5H\x1b[93;41mX"},
      {"only the background", {{2, 4, cell('X', 0x2F)}}, 2, 4, false, "\x1b[3;5H\x1b[42mX"},
      {"cursor shown elsewhere", {{2, 4, cell('X', 0x1F)}}, 0, 0, true, "\x1b[3;5HX\x1b[1d\r"},
      {"cursor shown after the cell", {{2, 4, cell('X', 0x1F)}}, 2, 5, true, "\x1b[3;5HX"},
      {"nothing changed, cursor hidden", {}, 3, 3, false, ""},
  };
  for (const Case& c : cases) {
    Screen s(4, 10, cell(' ', 0x1F));
    writer_.forget();
    update(s);
    for (const Change& ch : c.changes) s.put(ch.row, ch.col, ch.value);
    EXPECT_EQ(update(s, c.cursor_row, c.cursor_col, c.show), c.expect) << c.name;
  }
}

// The next change most likely comes where the cursor is: the terminal is
// left in that cell's colours, so a typed character costs its glyph alone.
TEST_F(KitWriter, TheColoursOfTheCellAtTheCursorStayInForce) {
  Screen s(4, 10, cell(' ', 0x1F));
  update(s);
  s.put(0, 0, cell('M', 0x70));
  EXPECT_EQ(update(s, 3, 3, true), "\x1b[30;47mM" + WHITE_ON_BLUE + "\x1b[4;4H");
  s.put(3, 3, cell('a', 0x1F));
  EXPECT_EQ(update(s, 3, 4, true), "a");
}

TEST_F(KitWriter, EachColourModeDrawsTheAttributeItsOwnWay) {
  struct Case {
    ColourMode mode;
    int first, second;  // attributes of two neighbouring cells, the rest as the second
    std::string expect;  // after the normal attributes
  };
  const std::string clear = "\x1b[H\x1b[2J";
  const Case cases[] = {
      {ColourMode::COLOUR16, 0x9E, 0x1E, "\x1b[93;44m" + clear + "\x1b[104ma\x1b[44mb"},
      // Bright foreground as bold, bright background dropped; bold goes off
      // only with the full reset, which takes the colours along.
      {ColourMode::COLOUR8, 0x9E, 0x16, "\x1b[33;44m" + clear + "\x1b[1ma\x1b(B\x1b[0;33;44mb"},
      // Mono: a reverse blank is no blank to the terminal's erase.
      {ColourMode::MONO, 0x70, 0x0F, clear + "\x1b[7ma\x1b(B\x1b[0;1mb "},
      {ColourMode::MONO, 0x07, 0x4F, clear + "a\x1b[1;7mb "},
  };
  for (const Case& c : cases) {
    use("xterm-256color", c.mode, true);
    Screen s(1, 3, cell(' ', c.second));
    s.put(0, 0, cell('a', c.first));
    s.put(0, 1, cell('b', c.second));
    EXPECT_EQ(update(s, 0, 1), NORMAL + c.expect) << static_cast<int>(c.mode) << " " << c.first;
  }
}

TEST_F(KitWriter, GlyphsAreUnicodeOrLineDrawingOrAStandIn) {
  struct Case {
    bool utf8;
    std::vector<unsigned char> codes;
    std::string expect;
  };
  const Case cases[] = {
      {true, {0xB2, 0xC4, 0x00, 0x82}, "\xe2\x96\x93\xe2\x94\x80 \xc3\xa9"},
      // Without UTF-8: the double line drawn single, é as e.
      {false, {0xC4, 0xCD, 'A', 0x82}, "\x1b(0qq\x1b(BAe"},
  };
  for (const Case& c : cases) {
    use("xterm-256color", ColourMode::MONO, c.utf8);
    Screen s(1, static_cast<int>(c.codes.size()) + 1, cell(' ', 0x07));
    for (std::size_t i = 0; i < c.codes.size(); ++i)
      s.put(0, static_cast<int>(i), static_cast<Cell>(0x0700 | c.codes[i]));
    EXPECT_EQ(update(s, 0, static_cast<int>(c.codes.size())), CLEARED + c.expect) << c.utf8;
  }
}

// ansi has automatic margins without the newline glitch and no way to turn
// them off: its last cell is drawn one to the left and pushed into place.
TEST_F(KitWriter, TheLastCellNeverScrollsTheScreen) {
  use("ansi", ColourMode::MONO, true);
  Screen s(2, 4, cell(' ', 0x07));
  for (int c = 0; c < 4; ++c) s.put(1, c, cell(static_cast<char>('a' + c), 0x07));
  const std::string ansi_out = update(s);
  EXPECT_TRUE(ansi_out.ends_with("abc\x1b[Dd\x1b[2;3H\x1b[1@c")) << ansi_out;
  s.put(1, 3, cell('e', 0x07));
  EXPECT_TRUE(update(s).ends_with("e\x1b[2;3H\x1b[1@c"));

  use("xterm-256color", ColourMode::MONO, true);
  EXPECT_TRUE(update(s).ends_with("abce"));
}

TEST_F(KitWriter, TheNoticeStandsOnAClearedScreenAndTheNextUpdateClearsAgain) {
  Screen s(3, 10, cell(' ', 0x1F));
  update(s);
  const TermWriter::Line lines[] = {{1, 2, "too small"}};
  std::string out;
  writer_.notice(lines, out);
  EXPECT_EQ(out, CLEARED + "\x1b[2;3Htoo small");
  EXPECT_TRUE(update(s).starts_with(NORMAL + WHITE_ON_BLUE + "\x1b[H\x1b[2J"));
}

// A view of numbered lines between backdrop columns, scrolled by one line
// either way: the terminal scrolls the rows, only the new line is sent.
// Twelve rows of backdrop with a view on rows 2-9 showing eight lines from
// `first` on: a scroll of it by one is a block of rows that moved.
Screen scrolled_view(int first) {
  Screen v(12, 20, cell('\xB2', 0x17));
  for (int r = 2; r < 10; ++r) {
    const int n = first + r - 2;
    const std::string text =
        "line " + std::to_string(n) + " " + std::string(11, static_cast<char>('a' + n));
    for (int col = 1; col < 19; ++col)
      v.put(r, col, cell(text[static_cast<std::size_t>(col - 1)], 0x1E));
  }
  return v;
}

TEST_F(KitWriter, ABlockOfRowsThatMovedIsScrolledWithTheTerminalsOwnStrings) {
  struct Case {
    const char* type;
    bool up;
    std::vector<std::string> pieces;  // in this order in the output
    // Inserting a line leaves the cursor at the start of its row, so the new
    // row goes out without addressing it again; a region set back does not.
    std::string kept_cursor;
  };
  const Case cases[] = {
      // Delete a line at the top, insert one under the block (or the other
      // way round): cheaper than setting a region and back. A row's start
      // is its row and the left margin, a byte shorter than its address.
      {"xterm-256color", true, {"\x1b[3d\r\x1b[M\x1b[10d\r\x1b[L", "line 9"}, "\x1b[10d"},
      {"xterm-256color", false, {"\x1b[10d\r\x1b[M\x1b[3d\r\x1b[L", "line 0"}, "\x1b[3d"},
      {"ansi", true, {"\x1b[3d\r\x1b[M\x1b[10d\r\x1b[L", "line 9"}, "\x1b[10d"},
      // vt100 deletes no lines: a region, index at its foot, the region undone.
      {"vt100", true, {"\x1b[3;10r\x1b[10;1H\n\x1b[1;12r", "line 9"}, ""},
      {"vt100", false, {"\x1b[3;10r\x1b[3;1H\x1bM\x1b[1;12r", "line 0"}, ""},
  };
  for (const Case& c : cases) {
    use(c.type, ColourMode::COLOUR8, true);
    update(scrolled_view(1));
    const std::string out = update(scrolled_view(c.up ? 2 : 0));
    std::size_t from = 0;
    for (const std::string& piece : c.pieces) {
      const std::size_t found = out.find(piece, from);
      ASSERT_NE(found, std::string::npos) << c.type << " " << c.up << ": " << piece << " in " << out;
      from = found + piece.size();
      if (c.kept_cursor.empty() || &piece != &c.pieces.front()) continue;
      EXPECT_EQ(out.find(c.kept_cursor, from), std::string::npos)
          << c.type << " " << c.up << ": " << out;
    }
    EXPECT_LT(out.size(), 70u) << c.type << " " << out;  // the eight rows in full: over 200
  }
}

// A row the scroll leaves in place (a border's position) goes out before
// the scroll while the pen it wants is in force, and otherwise after the
// rows that come in, never between a new row and the pen that row ends in.
TEST_F(KitWriter, ARowLeftInPlaceGoesOutWhereItsPenIsInForce) {
  struct Case {
    int attr;
    bool before_scroll;
  };
  // The first paint ends in the backdrop's pen, 0x17.
  for (const Case c : {Case{0x17, true}, Case{0x1E, false}}) {
    use("xterm-256color", ColourMode::COLOUR8, true);
    update(scrolled_view(1));
    Screen next = scrolled_view(2);
    next.put(11, 5, cell('%', c.attr));
    const std::string out = update(next);
    const std::size_t note = out.find('%');
    ASSERT_NE(note, std::string::npos) << out;
    if (c.before_scroll) {
      EXPECT_LT(note, out.find("\x1b[M")) << out;
    } else {
      EXPECT_GT(note, out.find("line 9")) << out;
    }
  }
}

// Runs of one glyph go out once and repeated, where the terminal repeats
// that kind of glyph; blanks are erased in the background in force, which a
// terminal without back-colour erase cannot do: there they are sent.
TEST_F(KitWriter, RunsAreRepeatedOrErasedWhereTheTerminalCan) {
  struct Case {
    const char* type;
    unsigned char fill;
    int attr;
    std::string expect;  // for the row after "ab"
    Repeats repeats = {};
  };
  const std::string blanks(30, ' ');
  const std::string shade = "\xe2\x96\x93";
  std::string shades;
  for (int i = 0; i < 30; ++i) shades += shade;
  const std::string blue = "\x1b[2;3H\x1b(B\x1b[0;37;44m";
  const Case cases[] = {
      {"xterm-256color", 0xB2, 0x17, blue + shade + "\x1b[29b"},
      {"xterm-256color", 0xB2, 0x17, blue + shades, {.ascii = true, .multibyte = false}},
      {"xterm-256color", 'x', 0x17, blue + "x\x1b[29b", {.ascii = true, .multibyte = false}},
      {"xterm-256color",
       'x',
       0x17,
       blue + std::string(30, 'x'),
       {.ascii = false, .multibyte = false}},
      {"xterm-256color", ' ', 0x1E, "\x1b[2;3H\x1b[K"},
      // linux has no repeat; screen has no back-colour erase.
      {"linux", ' ', 0x1E, "\x1b[2;3H\x1b[K"},
      {"screen", ' ', 0x1E, "\x1b[2;3H" + std::string(30, ' ')},
  };
  for (const Case& c : cases) {
    use(c.type, ColourMode::COLOUR8, true);
    writer_.set_repeats(c.repeats);
    Screen s(3, 32, cell('a', 0x1E));
    update(s);
    for (int col = 2; col < 32; ++col) s.put(1, col, cell(static_cast<char>(c.fill), c.attr));
    EXPECT_EQ(update(s, 1, 2), c.expect) << c.type << " " << int{c.fill};
  }
}

// Backspace at the end of a field's text: the cursor steps back, the cell
// is blanked, the cursor steps back again.
TEST_F(KitWriter, ACellLeftOfTheCursorCostsAStepBack) {
  Screen s(4, 20, cell(' ', 0x1F));
  s.put(2, 5, cell('a', 0x1F));
  s.put(2, 6, cell('b', 0x1F));
  update(s, 2, 7, true);
  s.put(2, 6, cell(' ', 0x1F));
  EXPECT_EQ(update(s, 2, 6, true), "\b \b");
}

TEST(KitPadding, DelaysGoOutAsPadCharactersOnlyWhereTheRulesAskForThem) {
  const Padding slow{.paced = false, .padding_baud = -1, .baud = 9600, .pad_byte = '\0', .no_pad_byte = false};
  Padding paced = slow;
  paced.paced = true;
  Padding no_pad = slow;
  no_pad.no_pad_byte = true;
  Padding fast_enough = slow;
  fast_enough.padding_baud = 19200;
  struct Case {
    const char* name;
    std::string cap;
    Padding rules;
    int lines;
    std::string expect;
  };
  const std::string nul(1, '\0');
  const Case cases[] = {
      // 5 ms at 9600 bits per second, 9 bits a character: 5 pad characters.
      {"a delay", "\x1b[H$<5>", slow, 1, "\x1b[H" + std::string(5, '\0')},
      {"flow control needs none", "\x1b[H$<5>", paced, 1, "\x1b[H"},
      {"mandatory in any case", "\x1b[H$<5/>", paced, 1, "\x1b[H" + std::string(5, '\0')},
      {"below the padding speed", "\x1b[J$<50>", fast_enough, 1, "\x1b[J"},
      {"per affected line", "\x1b[L$<1*>", slow, 3, "\x1b[L" + std::string(3, '\0')},
      {"tenths", "$<2.9>x", slow, 1, std::string(2, '\0') + "x"},
      {"no pad character: dropped", "a$<5>b", no_pad, 1, "ab"},
      {"not a delay", "$<x>$5", slow, 1, "$<x>$5"},
  };
  for (const Case& c : cases) EXPECT_EQ(with_padding(c.cap, c.rules, c.lines), c.expect) << c.name;
}

TEST(KitCaps, AnUnknownTypeHasNoCapabilities) {
  TermCaps caps;
  EXPECT_FALSE(caps_of_type("no-such-terminal-type", caps));
}

}  // namespace
