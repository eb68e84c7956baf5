#include "tests/harness/terminal.h"

#include "charset/cp437.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace harness {
namespace {

Options shell(const std::string& script, std::vector<std::string> args = {}) {
  Options o;
  o.argv = {"/bin/sh", "-c", script, "sh"};
  o.argv.insert(o.argv.end(), args.begin(), args.end());
  return o;
}

// Puts the tty in raw mode, sends $1 (a mode switch) to the emulator, then
// shows the next $2 bytes typed as hex between brackets.
constexpr const char* KEY_READER =
    "stty raw -echo; printf '%b' \"$1\"; printf ready;"
    "x=$(dd bs=1 count=$2 2>/dev/null | od -An -v -tx1 | tr -d ' \\n'); printf '[%s]' \"$x\"";

struct KeyCase {
  const char* name;
  std::string mode;  // escape sequence the program sends first
  std::string term;
  void (*send)(Terminal&);
  std::string hex;
};

class KeyEncoding : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyEncoding, ReachesTheProgramAsTheTerminalSendsIt) {
  const KeyCase& c = GetParam();
  Options o = shell(KEY_READER, {c.mode, std::to_string(c.hex.size() / 2)});
  o.term = c.term;
  Terminal t(o);
  ASSERT_TRUE(t.wait_for_text("ready"));
  c.send(t);
  EXPECT_TRUE(t.wait_for_text("[" + c.hex + "]")) << t.row_text(0);
}

const std::string APP_CURSOR = "\\033[?1h";

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyEncoding,
    testing::Values(
        KeyCase{"up_normal", "", "xterm", [](Terminal& t) { t.send_key(Key::UP); }, "1b5b41"},
        KeyCase{"home_normal", "", "xterm", [](Terminal& t) { t.send_key(Key::HOME); }, "1b5b48"},
        KeyCase{"up_application", APP_CURSOR, "xterm", [](Terminal& t) { t.send_key(Key::UP); },
                "1b4f41"},
        KeyCase{"left_application", APP_CURSOR, "xterm", [](Terminal& t) { t.send_key(Key::LEFT); },
                "1b4f44"},
        KeyCase{"end_application", APP_CURSOR, "xterm", [](Terminal& t) { t.send_key(Key::END); },
                "1b4f46"},
        KeyCase{"pgup", APP_CURSOR, "xterm", [](Terminal& t) { t.send_key(Key::PGUP); },
                "1b5b357e"},
        KeyCase{"pgdn", "", "xterm", [](Terminal& t) { t.send_key(Key::PGDN); }, "1b5b367e"},
        KeyCase{"ins_del", "", "xterm",
                [](Terminal& t) {
                  t.send_key(Key::INS);
                  t.send_key(Key::DEL);
                },
                "1b5b327e1b5b337e"},
        KeyCase{"f1_f4", APP_CURSOR, "xterm",
                [](Terminal& t) {
                  t.send_key(Key::F1);
                  t.send_key(Key::F4);
                },
                "1b4f501b4f53"},
        KeyCase{"f5_f10", "", "xterm",
                [](Terminal& t) {
                  t.send_key(Key::F5);
                  t.send_key(Key::F10);
                },
                "1b5b31357e1b5b32317e"},
        KeyCase{"editing_keys", "", "xterm",
                [](Terminal& t) {
                  t.send_key(Key::TAB);
                  t.send_key(Key::SHIFT_TAB);
                  t.send_key(Key::ENTER);
                  t.send_key(Key::BACKSPACE);
                  t.send_key(Key::ESCAPE);
                },
                "091b5b5a0d7f1b"},
        KeyCase{"modified_keys", APP_CURSOR, "xterm",
                [](Terminal& t) {
                  t.send_key(Key::F1, Mod::SHIFT);
                  t.send_key(Key::LEFT, Mod::CTRL);
                  t.send_key(Key::F5, Mod::ALT);
                },
                "1b5b313b32501b5b313b35441b5b31353b337e"},
        KeyCase{"alt_ctrl_and_text", "", "xterm",
                [](Terminal& t) {
                  t.send_alt('d');
                  t.send_ctrl('a');
                  t.send_ctrl('2');
                  t.send_text("a\xC3\xA9");
                },
                "1b640100"
                "61c3a9"},
        KeyCase{"linux_console", "", "ibm-pc",
                [](Terminal& t) {
                  t.send_key(Key::HOME);
                  t.send_key(Key::F1);
                  t.send_key(Key::SHIFT_TAB);
                  t.send_key(Key::UP);
                },
                "1b5b317e1b5b5b411b091b5b41"},
        KeyCase{"unset_term_is_linux", "", "", [](Terminal& t) { t.send_key(Key::END); },
                "1b5b347e"},
        KeyCase{"ansi", "", "ansi-pc",
                [](Terminal& t) {
                  t.send_key(Key::INS);
                  t.send_key(Key::HOME);
                },
                "1b5b4c1b5b48"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Terminal, AnswersTheProgramsQueries) {
  // A cursor position report at the top left is ESC [ 1 ; 1 R.
  Terminal t(shell(
      "stty raw -echo; printf '\\033[6n'; x=$(dd bs=1 count=6 2>/dev/null | od -An -v -tx1 | tr -d ' \\n');"
      "printf '[%s]' \"$x\""));
  EXPECT_TRUE(t.wait_for_text("[1b5b313b3152]")) << t.row_text(0);
}

TEST(Terminal, TypesMuchWhileTheProgramIsStillWriting) {
  // The program writes 300 kB before it reads anything: the harness has to
  // take that output in while the typed input waits, or both sides block.
  // The output scrolls below row 0 only, so that "ready" stays to be seen.
  Terminal t(shell(
      "stty raw -echo; printf 'ready\\033[3;25r\\033[3;1H';"
      "dd if=/dev/zero bs=1000 count=300 2>/dev/null | tr '\\0' x;"
      "head -c 20000 | wc -c | sed 's/^/[/; s/$/]/'"));
  ASSERT_TRUE(t.wait_for_text("ready"));
  t.send_text(std::string(20000, 'a'));
  EXPECT_TRUE(t.wait_for_text("[20000]"));
  EXPECT_GE(t.bytes_written(), 300000u);
}

struct ColourCase {
  const char* sgr;
  std::uint8_t attr;
};

TEST(Terminal, ReadsColoursBackAsPcAttributes) {
  const std::vector<ColourCase> cases = {
      {"0", 0x07},                 // the terminal's defaults: light grey on black
      {"31;44", 0x14},             // red on blue: the terminal's order differs from the PC's
      {"1;32", 0x0A},              // bold lifts a dark foreground to the bright one
      {"97;41", 0x4F},             // bright white on red
      {"1;97", 0x0F},              // already bright: bold adds nothing
      {"38;5;12;48;5;6", 0x39},    // indexed: bright blue on brown
      {"30;47", 0x70},
      {"7", 0x70},                 // reverse video swaps the defaults
      {"38;5;196", 0x04},          // beyond the 16: nearest, red
      {"38;2;250;250;80", 0x0E},   // RGB: nearest, yellow
  };
  std::string script;
  for (const auto& c : cases) script += "printf '\\033[0;" + std::string(c.sgr) + "mX';";
  script += "printf '\\033[0m.'; read x";
  Terminal t(shell(script));
  ASSERT_TRUE(t.wait_for([&] { return t.cell(0, static_cast<int>(cases.size())).ch == '.'; }));
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Cell cell = t.cell(0, static_cast<int>(i));
    EXPECT_EQ(cell.ch, 'X');
    EXPECT_EQ(cell.attr, cases[i].attr) << "SGR " << cases[i].sgr;
  }
}

TEST(Terminal, ReadsCharactersAsCodePage437) {
  // U+2500, U+2502, U+2593, U+2191, an unmapped U+20AC, and a wide character
  Terminal t(shell("printf 'a\\342\\224\\200\\342\\224\\202\\342\\226\\223\\342\\206\\221\\342\\202\\254|'; read x"));
  ASSERT_TRUE(t.wait_for_text("|"));
  EXPECT_EQ(t.text_at(0, 0, 7), "a\xC4\xB3\xB2\x18?|");
  EXPECT_EQ(t.text_at(0, 0, 6), to_cp437("a─│▓↑€"));
  EXPECT_EQ(t.row_text(0).size(), 80u);
  EXPECT_EQ(t.cell(99, 0).ch, ' ');  // outside the screen: a blank, never a fault
  EXPECT_EQ(t.cursor_row(), 0);
  EXPECT_EQ(t.cursor_col(), 7);
}

std::string utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

TEST(Terminal, ReadsEveryPcGlyphBackAsItsCode) {
  // Each glyph one column wide in the emulator as in the C library, or the
  // codes after it would read from the wrong cells.
  TempDir dir;
  std::string glyphs = " ";  // where code 0 would be
  for (int code = 1; code < 256; ++code) {
    glyphs += utf8(CP437_TO_UNICODE[code]);
    if (code % 64 == 63) glyphs += "\r\n";
  }
  dir.write("glyphs", glyphs);
  Terminal t(shell("cat \"$1\"; printf end; read x", {dir.path() + "/glyphs"}));
  ASSERT_TRUE(t.wait_for_text("end"));
  for (int code = 1; code < 256; ++code)
    EXPECT_EQ(t.cell(code / 64, code % 64).ch, code) << "code " << code;
}

TEST(Terminal, CollectsExitCodes) {
  struct Case {
    Options options;
    int code;
  };
  Options missing;
  missing.argv = {"/nonexistent/program"};
  const std::vector<Case> cases = {
      {shell("exit 0"), 0},
      {shell("exit 3"), 3},
      {shell("kill -TERM $$"), 128 + 15},
      {missing, 127},
  };
  for (const auto& c : cases) {
    Terminal t(c.options);
    ASSERT_TRUE(t.wait_exit()) << c.options.argv.back();
    EXPECT_FALSE(t.running());
    EXPECT_EQ(t.exit_code(), c.code) << c.options.argv.back();
  }
}

TEST(Terminal, ReadsWhatTheProgramWroteLastBeforeExiting) {
  Terminal t(shell("printf 'first\\r\\n'; printf last"));
  ASSERT_TRUE(t.wait_exit());
  EXPECT_TRUE(t.contains("last"));
  EXPECT_FALSE(t.wait_for_text("never", 20s));  // ended: no point in waiting out the timeout
}

TEST(Terminal, WaitsTimeOut) {
  Terminal idle(shell("printf here; read x"));
  ASSERT_TRUE(idle.wait_for_text("here"));
  EXPECT_FALSE(idle.wait_for_text("there", 200ms));
  EXPECT_FALSE(idle.wait_for_gone("here", 200ms));
  EXPECT_FALSE(idle.wait_exit(200ms));
  EXPECT_TRUE(idle.running());
  EXPECT_TRUE(idle.wait_quiet(100ms));

  Terminal busy(shell("while :; do printf x; done"));
  EXPECT_FALSE(busy.wait_quiet(300ms, 1s));
}

TEST(Terminal, CountsBytesWritten) {
  Terminal t(shell("printf hello; read x; printf 'ab\\n'; read x"));
  ASSERT_TRUE(t.wait_for_text("hello"));
  EXPECT_EQ(t.bytes_written(), 5u);
  t.reset_byte_count();
  t.send_key(Key::ENTER);
  ASSERT_TRUE(t.wait_for_text("ab"));
  ASSERT_TRUE(t.wait_quiet(100ms));
  // The typed CR echoes as CR LF, the program's LF goes out as CR LF.
  EXPECT_EQ(t.bytes_written(), 6u);
}

TEST(Terminal, ResizeReachesTheProgram) {
  Terminal t(shell("printf ready; read x; stty size; read x"));
  ASSERT_TRUE(t.wait_for_text("ready"));
  t.resize(30, 100);
  EXPECT_EQ(t.rows(), 30);
  EXPECT_EQ(t.cols(), 100);
  t.send_key(Key::ENTER);
  EXPECT_TRUE(t.wait_for_text("30 100"));
}

TEST(Terminal, StartsInTheGivenDirectoryAndEnvironment) {
  TempDir dir;
  Options o = shell("printf '[%s|%s|%s|%s]' \"$(pwd)\" \"$LANG\" \"$TERM\" \"${LC_ALL-unset}\"; read x");
  o.cwd = dir.path();
  o.term = "ansi";
  Terminal t(o);
  EXPECT_TRUE(t.wait_for_text("[" + dir.path() + "|C.UTF-8|ansi|unset]")) << t.row_text(0);
}

TEST(Terminal, TellsWhetherTheTerminalWasRestored) {
  struct Case {
    const char* sequence;
    bool restored;
  };
  const std::vector<Case> cases = {
      {"", true},
      {"\\033[?1049h", false},  // left in the alternate screen
      {"\\033[?25l", false},    // cursor hidden
      {"\\033[?1h", false},     // cursor keys left in application mode
      {"\\033[?1049h\\033[?25l\\033[?1h\\033[?1049l\\033[?25h\\033[?1l", true},
  };
  for (const auto& c : cases) {
    Terminal t(shell("printf '%b' \"$1\"", {c.sequence}));
    ASSERT_TRUE(t.wait_exit());
    EXPECT_EQ(t.terminal_restored(), c.restored) << c.sequence;
    EXPECT_EQ(t.cursor_visible(), std::string(c.sequence) != "\\033[?25l") << c.sequence;
  }
}

}  // namespace
}  // namespace harness
