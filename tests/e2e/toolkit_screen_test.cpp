// The toolkit's screen core end to end: the probe's screen scenarios in a
// real terminal emulator, read back as PC characters and attributes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/harness/terminal.h"

namespace {

using harness::Key;
using harness::Terminal;
using harness::to_cp437;
using namespace std::chrono_literals;

harness::Options probe(const std::string& scenario, std::string term = "xterm-256color", int rows = 25,
                       int cols = 80) {
  harness::Options o;
  o.argv = {QUILLO_PROBE, scenario};
  o.term = std::move(term);
  o.rows = rows;
  o.cols = cols;
  return o;
}

// Every cell as character and attribute, for before/after comparisons.
std::vector<std::pair<int, int>> cells(const Terminal& t) {
  std::vector<std::pair<int, int>> out;
  for (int r = 0; r < t.rows(); ++r) {
    for (int c = 0; c < t.cols(); ++c) out.emplace_back(t.cell(r, c).ch, t.cell(r, c).attr);
  }
  return out;
}

// Steps the scenario on with a key and waits for its screen to settle.
void step(Terminal& t) {
  t.send_text(" ");
  t.wait_quiet();
}

void expect_clean_end(Terminal& t, int code = 0) {
  EXPECT_TRUE(t.wait_exit());
  EXPECT_EQ(t.exit_code(), code);
  EXPECT_TRUE(t.terminal_restored());
  EXPECT_TRUE(t.cursor_visible());
}

// Sends the keys the scenario still waits for, then expects it to end well.
void finish(Terminal& t, int keys = 1) {
  for (int i = 1; i < keys; ++i) step(t);
  t.send_text(" ");
  expect_clean_end(t);
}

bool all_backdrop(const Terminal& t, int row, int from, int to) {
  for (int c = from; c < to; ++c) {
    if (t.cell(row, c).ch != 0xB2 || t.cell(row, c).attr != 0x07) return false;
  }
  return true;
}

TEST(ToolkitScreen, HidingRevealsExactlyWhatLayBelowShadowsIncluded) {
  Terminal t(probe("stack"));
  ASSERT_TRUE(t.wait_for_text(std::string(24, 'B')));
  t.wait_quiet();
  const auto below = cells(t);
  // The right shadow of the first window: blanks in 0x07 beside and below.
  EXPECT_EQ(t.text_at(5, 36, 2), "  ");
  EXPECT_EQ(t.cell(5, 36).attr, 0x07);
  EXPECT_EQ(t.text_at(12, 6, 4), to_cp437("▓▓  "));
  EXPECT_EQ(t.text_at(8, 29, 3), to_cp437("╔══"));

  t.send_text(" ");
  ASSERT_TRUE(t.wait_for_text(std::string(30, 'C')));
  t.wait_quiet();
  EXPECT_EQ(t.cell(8, 20).attr, 0x4F);
  step(t);
  ASSERT_TRUE(t.wait_for_gone(std::string(30, 'C')));
  EXPECT_EQ(cells(t), below);
  step(t);
  // With the bordered window gone the shadowed one and its shadow remain.
  EXPECT_EQ(t.text_at(8, 29, 3), to_cp437("AAA"));
  EXPECT_EQ(t.text_at(8, 36, 3), to_cp437("  ▓"));
  finish(t);
}

TEST(ToolkitScreen, HiddenWriteComesOnTopAndCoveredRefreshStaysCovered) {
  Terminal t(probe("refresh"));
  ASSERT_TRUE(t.wait_for_text(std::string(30, 'T')));
  t.wait_quiet();
  EXPECT_FALSE(t.contains("H"));
  step(t);
  ASSERT_TRUE(t.wait_for_text("covered write"));
  // "under the top" went to row 4, column 25 of the low window: screen
  // (9, 35), under the top window from column 30 on.
  EXPECT_EQ(t.text_at(9, 10, 19), std::string(19, 'L'));
  EXPECT_EQ(t.text_at(9, 30, 10), std::string(10, 'T'));
  EXPECT_EQ(t.cell(9, 35).attr, 0x4F);
  EXPECT_EQ(t.text_at(5, 10, 13), "covered write");
  step(t);
  ASSERT_TRUE(t.wait_for_text("now shown"));
  EXPECT_EQ(t.text_at(17, 5, 11), "Hnow shownH");
  EXPECT_EQ(t.cell(17, 6).attr, 0x30);
  finish(t);
}

TEST(ToolkitScreen, BackdropFillsTheTerminalAroundTheCentredScreen) {
  Terminal t(probe("plain", "xterm-256color", 30, 100));
  ASSERT_TRUE(t.wait_for_text("plain screen"));
  t.wait_quiet();
  // Offsets (30 - 25) / 2 = 2 and (100 - 80) / 2 = 10.
  EXPECT_EQ(t.text_at(13, 32, 12), "plain screen");
  for (int r : {0, 1, 2, 10, 16, 27, 29}) EXPECT_TRUE(all_backdrop(t, r, 0, 100)) << r;
  EXPECT_TRUE(all_backdrop(t, 12, 0, 29));
  EXPECT_EQ(t.cell(12, 29).ch, 0xB3);
  EXPECT_TRUE(all_backdrop(t, 12, 71, 100));
  EXPECT_EQ(t.cell(11, 29).ch, 0xDA);
  finish(t);
}

TEST(ToolkitScreen, EgaPcHasFortyThreeRowsWhereTheTerminalHasThem) {
  {
    Terminal t(probe("plain", "ega-pc", 45, 80));
    ASSERT_TRUE(t.wait_for_text("plain screen"));
    t.wait_quiet();
    // 43 rows from row (45 - 43) / 2 = 1: the window at row 10 is on row 11.
    EXPECT_EQ(t.text_at(12, 22, 12), "plain screen");
    EXPECT_TRUE(all_backdrop(t, 43, 0, 80));
    EXPECT_TRUE(all_backdrop(t, 44, 0, 80));
    finish(t);
  }
  {
    Terminal t(probe("plain", "ega-pc", 30, 80));
    ASSERT_TRUE(t.wait_for_text("plain screen"));
    t.wait_quiet();
    EXPECT_EQ(t.text_at(13, 22, 12), "plain screen");  // 25 rows from row 2
    finish(t);
  }
}

// Terminfo's padding ($<n> in vt100's strings) is applied, never shown.
TEST(ToolkitScreen, PaddingNeverReachesTheScreenAsText) {
  for (const char* type : {"vt100", "xterm-256color", "linux"}) {
    Terminal t(probe("plain", type));
    ASSERT_TRUE(t.wait_for_text("plain screen")) << type;
    ASSERT_TRUE(t.wait_quiet());
    EXPECT_FALSE(t.contains("$<")) << type << "\n" << t.screen_text();
    finish(t);
  }
}

TEST(ToolkitScreen, UnknownTerminalTypeIsRefusedWithTheTerminalUntouched) {
  harness::Options o = probe("plain", "no-such-terminal");
  Terminal t(o);
  ASSERT_TRUE(t.wait_exit());
  EXPECT_EQ(t.exit_code(), 2);
  const std::string valid = "valid TERMs are: ibm-pc|ega-pc|bios-pc|ansi-pc|c_ansi-pc (ansi color).";
  const std::string any = "or any terminal type that the terminfo database knows.";
  const std::string named = "TERM=no-such-terminal: the terminfo database does not know this terminal type.";
  EXPECT_EQ(t.row_text(0), std::string(80, ' '));
  EXPECT_EQ(t.text_at(1, 0, 8), "ncurses ");
  EXPECT_EQ(t.text_at(2, 0, named.size() + 1), named + " ");
  EXPECT_EQ(t.text_at(3, 0, valid.size() + 1), valid + " ");
  EXPECT_EQ(t.text_at(4, 0, any.size() + 1), any + " ");
  EXPECT_EQ(t.row_text(5), std::string(80, ' '));
  EXPECT_EQ(t.text_at(6, 0, 5), "bye! ");
  // Nothing but the seven lines (LF sent as CR LF by the terminal): no escape
  // sequence reached the terminal.
  const std::size_t version = t.row_text(1).find_last_not_of(' ') + 1;
  EXPECT_EQ(t.bytes_written(), version + named.size() + valid.size() + any.size() + 4 + 7 * 2);
  EXPECT_TRUE(t.terminal_restored());
}

// A terminal that cannot address the cursor (dumb, hard-copy) is refused
// as an unknown type is: the same lines, naming its TERM and saying why,
// and the command that interviews without a screen; exit code 2, and
// nothing else sent.
TEST(ToolkitScreen, TypeThatCannotAddressTheCursorIsRefusedLikeAnUnknownType) {
  const auto refusal = [](const std::string& term) {
    Terminal t(probe("plain", term));
    EXPECT_TRUE(t.wait_exit()) << term;
    EXPECT_EQ(t.exit_code(), 2) << term;
    EXPECT_TRUE(t.terminal_restored()) << term;
    std::string lines;
    for (int row = 0; row < t.rows(); ++row) {
      std::string line = t.row_text(row);
      for (std::size_t at = line.find(term); at != std::string::npos; at = line.find(term)) line.replace(at, term.size(), "TYPE");
      lines += line.substr(0, line.find_last_not_of(' ') + 1) + "\n";
    }
    return lines;
  };
  std::string unknown = refusal("no-such-terminal");
  const std::string why = "the terminfo database does not know this terminal type.";
  unknown.replace(unknown.find(why), why.size(),
                  "this terminal type cannot move the cursor, which the screens need.\n"
                  "Without a screen: quillo interview KIND asks the questions line by line.");
  unknown.pop_back();  // the line it adds takes a blank row's place
  EXPECT_EQ(refusal("dumb"), unknown);
}

TEST(ToolkitScreen, EveryWayOutLeavesTheTerminalInItsNormalMode) {
  {
    Terminal t(probe("no_close"));
    ASSERT_TRUE(t.wait_for_text("exit without close"));
    t.send_text(" ");
    expect_clean_end(t, 3);
  }
  {
    Terminal t(probe("signal"));
    ASSERT_TRUE(t.wait_for_text("signal"));
    t.send_text(" ");
    expect_clean_end(t, 128 + 15);
  }
  {
    Terminal t(probe("plain", "linux"));
    ASSERT_TRUE(t.wait_for_text("plain screen"));
    finish(t);
    // No alternate screen on the console: the blank screen stays, the cursor
    // at its top-left corner.
    EXPECT_EQ(t.cursor_row(), 0);
    EXPECT_EQ(t.cursor_col(), 0);
    EXPECT_FALSE(t.contains("plain screen"));
  }
}

TEST(ToolkitScreen, ATooSmallTerminalShowsTheNoticeUntilItIsLargeEnough) {
  Terminal t(probe("stack", "xterm-256color", 24, 80));
  ASSERT_TRUE(t.wait_for_text("Please make this window larger:"));
  EXPECT_TRUE(t.wait_for_text("the screen needs 80 columns and 25 rows."));
  EXPECT_FALSE(t.contains("AAAA"));
  t.resize(25, 80);
  ASSERT_TRUE(t.wait_for_text(std::string(24, 'B')));
  t.wait_quiet();
  EXPECT_FALSE(t.contains("Please make"));
  EXPECT_TRUE(all_backdrop(t, 0, 0, 80));
  EXPECT_TRUE(all_backdrop(t, 24, 0, 80));
  const auto drawn = cells(t);

  // Too narrow while running: the notice again, then the same screen.
  t.resize(25, 60);
  ASSERT_TRUE(t.wait_for_text("Please make this window larger:"));
  t.resize(25, 80);
  ASSERT_TRUE(t.wait_for_gone("Please make")) << t.screen_text();
  t.wait_quiet();
  EXPECT_EQ(cells(t), drawn);
  finish(t, 4);
}

TEST(ToolkitScreen, AResizeRepaintsTheScreenIntactAndCentred) {
  Terminal t(probe("stack"));
  ASSERT_TRUE(t.wait_for_text(std::string(24, 'B')));
  t.wait_quiet();
  const auto drawn = cells(t);
  t.resize(31, 90);
  ASSERT_TRUE(t.wait_for_text_at(4 + 3, 6 + 5, "AAAA"));
  t.wait_quiet();
  for (int r = 0; r < 25; ++r) {
    for (int c = 0; c < 80; ++c) {
      ASSERT_EQ(t.cell(r + 3, c + 5).ch, drawn[static_cast<std::size_t>(r * 80 + c)].first) << r << "," << c;
      ASSERT_EQ(t.cell(r + 3, c + 5).attr, drawn[static_cast<std::size_t>(r * 80 + c)].second) << r << "," << c;
    }
  }
  EXPECT_TRUE(all_backdrop(t, 30, 0, 90));
  t.resize(25, 80);
  ASSERT_TRUE(t.wait_for_text_at(4, 6, "AAAA"));
  t.wait_quiet();
  EXPECT_EQ(cells(t), drawn);
  finish(t, 4);
}

TEST(ToolkitScreen, BadCallsReturnMinusOneWithTheirCodeAndNothingLeavesTheScreen) {
  Terminal t(probe("bad_calls"));
  ASSERT_TRUE(t.wait_for_text("show="));
  t.wait_quiet();
  const std::string report = t.row_text(5) + t.row_text(6);
  for (const char* expect : {"show=-1/1 ", "deleted=-1/1 ", "big=-1/9 ", "frame=-1/7 ", "title=-1/7 ",
                             "shadowtitle=-1/7 ", "fill=0/"}) {
    EXPECT_NE(report.find(expect), std::string::npos) << expect << " in " << report;
  }
  // The window whose bottom border would be row 25: drawn with its top
  // border, interior clipped at the screen's last row.
  EXPECT_EQ(t.text_at(21, 1, 3), to_cp437("┌──"));
  EXPECT_EQ(t.text_at(24, 2, 30), std::string(30, 'F'));
  finish(t);
}

TEST(ToolkitScreen, ControlCharactersExpandOrShowAsGlyphs) {
  Terminal t(probe("controls"));
  ASSERT_TRUE(t.wait_for_text("abc"));
  t.wait_quiet();
  EXPECT_EQ(t.text_at(3, 5, 10), "     A  B ");
  EXPECT_EQ(t.text_at(4, 5, 11), "x^Xy^~z^A  ");
  EXPECT_EQ(t.text_at(5, 5, 10), "R1Q3456789");
  EXPECT_EQ(t.text_at(6, 5, 10), "abc       ");
  EXPECT_EQ(t.text_at(8, 5, 7), to_cp437("x↑y▲z☺ "));
  finish(t);
}

TEST(ToolkitScreen, ScrollingInFourDirections) {
  Terminal t(probe("scroll"));
  ASSERT_TRUE(t.wait_for_text("15 row"));
  t.wait_quiet();
  struct Expect {
    int row;
    const char* text;
  };
  const Expect after[] = {
      {3, "01 row of the"},  // up
      {4, "01 row of the"},  // down: a blank row comes in at the top
      {4, "1 row of the "},  // left
      {4, " 1 row of the"},  // right
  };
  for (const Expect& e : after) {
    step(t);
    EXPECT_EQ(t.text_at(e.row, 10, 13), e.text);
  }
  EXPECT_EQ(t.text_at(18, 10, 13), " 5 row of the");
  finish(t);
}

TEST(ToolkitScreen, TitlesInEveryAlignment) {
  Terminal t(probe("titles"));
  ASSERT_TRUE(t.wait_for_text("Low R"));
  t.wait_quiet();
  EXPECT_EQ(t.text_at(1, 1, 20), to_cp437("┌Left──────────────┐"));
  EXPECT_EQ(t.text_at(1, 29, 20), to_cp437("┌──────Centre──────┐"));
  EXPECT_EQ(t.text_at(1, 57, 20), to_cp437("┌─────────────Right┐"));
  EXPECT_EQ(t.text_at(13, 1, 20), to_cp437("└Low L─────────────┘"));
  EXPECT_EQ(t.text_at(13, 29, 20), to_cp437("└───────Low C──────┘"));
  EXPECT_EQ(t.text_at(13, 57, 20), to_cp437("└─────────────Low R┘"));
  EXPECT_EQ(t.cell(1, 2).attr, 0x1E);
  EXPECT_EQ(t.text_at(15, 29, 12), to_cp437("╔A title mu╗"));
  finish(t);
}

TEST(ToolkitScreen, TheOpeningAnimationEndsOnTheWindowAlone) {
  // Without direct video (c_ansi-pc) the window is drawn at once; the
  // growing box must leave exactly the same screen behind.
  std::vector<std::pair<int, int>> screens[2];
  int i = 0;
  for (const char* term : {"xterm-256color", "c_ansi-pc"}) {
    Terminal t(probe("animation", term));
    ASSERT_TRUE(t.wait_for_text("Opened"));
    t.wait_quiet();
    screens[i++] = cells(t);
    EXPECT_EQ(t.text_at(5, 14, 3), to_cp437("╔══"));
    finish(t);
  }
  EXPECT_EQ(screens[0], screens[1]);
}

TEST(ToolkitScreen, ColoursFollowTheColourModeOfTheTerminal) {
  struct Case {
    const char* term;
    std::vector<std::string> env;
    int (*expect)(int attr);
  };
  const Case cases[] = {
      {"xterm-256color", {}, [](int a) { return a; }},
      {"linux", {}, [](int a) { return a & 0x7F; }},  // 8 colours: no bright backgrounds
      {"xterm-256color", {"NO_COLOR="}, [](int a) { return a; }},  // only a value turns colour off
      {"xterm-256color",
       {"NO_COLOR=1"},
       [](int a) {
         // Reverse video for a background lighter than blue, bold for a
         // bright foreground.
         const int bold = a & 0x08;
         return (a >> 4) > 1 ? (0x70 | bold << 4) : (0x07 | bold);
       }},
  };
  for (const Case& c : cases) {
    harness::Options o = probe("palette", c.term);
    o.env = c.env;
    Terminal t(o);
    ASSERT_TRUE(t.wait_for_text("abcdefghijklmnop"));
    t.wait_quiet();
    // A cell value below 256 takes the window's attribute: 0x00 reads 0x07.
    EXPECT_EQ(t.cell(2, 2).attr, 0x07);
    for (int a = 1; a < 256; ++a) {
      const harness::Cell cell = t.cell(2 + a / 16, 2 + a % 16);
      EXPECT_EQ(cell.ch, 'a' + a % 16);
      EXPECT_EQ(cell.attr, c.expect(a)) << c.term << " attr " << std::hex << a;
    }
    finish(t);
  }
}

TEST(ToolkitScreen, EveryCodeShowsAsItsGlyph) {
  Terminal t(probe("glyphs"));
  ASSERT_TRUE(t.wait_quiet());
  ASSERT_TRUE(t.wait_for_text("ABC"));
  for (int code = 0; code < 256; ++code) {
    EXPECT_EQ(t.cell(2 + code / 32, 2 + code % 32).ch, code == 0 ? ' ' : code) << code;
  }
  finish(t);
}

TEST(ToolkitScreen, WithoutUnicodeLinesComeFromTheLineDrawingSet) {
  harness::Options o = probe("titles");
  o.env = {"LANG=C"};
  Terminal t(o);
  ASSERT_TRUE(t.wait_for_text("Low R"));
  t.wait_quiet();
  EXPECT_EQ(t.text_at(1, 1, 6), to_cp437("┌Left─"));
  EXPECT_EQ(t.text_at(15, 29, 2), to_cp437("┌A"));  // double lines drawn single
  finish(t);
}

TEST(ToolkitScreen, SuspendHandsTheTerminalToAChildAndTakesItBack) {
  Terminal t(probe("suspend"));
  ASSERT_TRUE(t.wait_for_text("before the child"));
  t.wait_quiet();
  const auto before = cells(t);
  t.send_text(" ");
  ASSERT_TRUE(t.wait_for_text("child runs in normal mode"));
  EXPECT_FALSE(t.contains("before the child"));
  EXPECT_TRUE(t.terminal_restored());
  t.send_text("typed\r");
  ASSERT_TRUE(t.wait_for_text("after the child"));
  t.wait_quiet();
  EXPECT_EQ(t.text_at(7, 15, 16), "before the child");
  EXPECT_TRUE(all_backdrop(t, 0, 0, 80));
  EXPECT_EQ(t.cell(4, 9).ch, before[4 * 80 + 9].first);
  // The keypad is back in application mode for the kit's key reader.
  t.send_key(Key::DOWN);
  EXPECT_TRUE(t.wait_for_text("key 309"));
  finish(t);
}

}  // namespace
