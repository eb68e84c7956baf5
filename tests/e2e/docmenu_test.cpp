// docmenu end to end: the notice, the main menu and its letters, the help
// window, and the children it runs (the stand-in program, linked into a
// temporary QUILLO directory as pre_qlo, rev_qlo or the user's shell).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "main_menu/main_menu_keys.h"
#include "tests/e2e/same_screen.h"
#include "tests/harness/terminal.h"

namespace {

using harness::Key;
using harness::Terminal;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr std::string_view MENU_TITLE = "<< Main Menu >>";
constexpr std::string_view PRESS_ANY_KEY = "PRESS ANY KEY TO CONTINUE";
constexpr int ITEM_ROW = 6;  // row of H; C, W, S and X follow
constexpr int ITEM_COL = 3;
constexpr std::uint8_t BAR_ATTR = 0xCF;

// A package directory with the stand-in as the programs named, and the
// stand-in's log of the argument lists it was started with.
class Docmenu : public ::testing::Test {
 protected:
  void link_stand_in(const std::string& name) {
    const fs::path link = fs::path(dir_.path()) / name;
    fs::create_directories(link.parent_path());
    fs::create_symlink(QUILLO_STAND_IN, link);
  }
  std::string path_of(const std::string& name) const { return dir_.path() + "/" + name; }
  std::string log() const { return dir_.read("log"); }

  harness::Options options(int child_exit = 0) const {
    harness::Options o;
    o.argv = {QUILLO_DOCMENU};
    o.env = {"QUILLO=" + dir_.path() + "/", "STAND_IN_LOG=" + path_of("log"),
             "STAND_IN_EXIT=" + std::to_string(child_exit)};
    o.cwd = dir_.path();
    return o;
  }

  // Starts docmenu and gets past the notice to the main menu.
  static void reach_menu(Terminal& t) {
    ASSERT_TRUE(t.wait_for_text(PRESS_ANY_KEY)) << t.screen_text();
    t.send_text(" ");
    ASSERT_TRUE(t.wait_for_text_at(24, 1, LEGEND_MAIN_MENU.keys)) << t.screen_text();
    ASSERT_TRUE(t.wait_quiet());
  }

  // Waits until the stand-in has written `lines` lines, then for the
  // program's screen to settle.
  bool wait_log_lines(Terminal& t, int lines) {
    for (int i = 0; i < 400; ++i) {
      const std::string text = log();
      if (std::count(text.begin(), text.end(), '\n') >= lines) return t.wait_quiet(300ms);
      t.wait_quiet(25ms, 100ms);
    }
    return false;
  }

  static void expect_clean_end(Terminal& t) {
    ASSERT_TRUE(t.wait_exit()) << t.screen_text();
    EXPECT_EQ(t.exit_code(), 0);
    EXPECT_TRUE(t.terminal_restored());
  }

  harness::TempDir dir_;
};

using e2e::expect_same_screen;
using e2e::snapshot;

int bar_row(const Terminal& t) {
  for (int row = ITEM_ROW; row < ITEM_ROW + 5; ++row) {
    if (t.cell(row, ITEM_COL + 1).attr == BAR_ATTR) return row;
  }
  return -1;
}

TEST_F(Docmenu, NoticeWaitsForAKeyThenTheMenuAppears) {
  Terminal t(options());
  ASSERT_TRUE(t.wait_for_text_at(16, 21, PRESS_ANY_KEY)) << t.screen_text();
  ASSERT_TRUE(t.wait_quiet(500ms));
  EXPECT_FALSE(t.contains(MENU_TITLE));
  EXPECT_TRUE(t.contains("professional"));

  t.send_text("q");
  ASSERT_TRUE(t.wait_for_text_at(4, 32, MENU_TITLE)) << t.screen_text();
  ASSERT_TRUE(t.wait_for_text_at(24, 1, LEGEND_MAIN_MENU.keys));
  ASSERT_TRUE(t.wait_quiet());
  EXPECT_FALSE(t.contains(PRESS_ANY_KEY));
  const char* items[] = {"H -> Press ENTER for Help", "C -> Create New Document",
                         "W -> Work with Existing Document", "S -> DOS Shell", "X -> Quit to DOS"};
  for (int i = 0; i < 5; ++i) {
    const std::string row = t.row_text(ITEM_ROW + i);
    EXPECT_EQ(row.substr(ITEM_COL, 5) + row.substr(9, row.find("  ", 9) - 9), items[i]) << row;
  }
  EXPECT_EQ(bar_row(t), ITEM_ROW);
  EXPECT_EQ(t.text_at(23, 1, static_cast<int>(LEGEND_MAIN_MENU.actions.size())),
            LEGEND_MAIN_MENU.actions);
  EXPECT_FALSE(t.cursor_visible());

  t.send_key(Key::ESCAPE);
  expect_clean_end(t);
  EXPECT_EQ(log(), "");
}

TEST_F(Docmenu, LetterMovesTheBarAndEnterStartsTheChild) {
  link_stand_in("pre_qlo");
  Terminal t(options(0));
  reach_menu(t);
  const auto menu = snapshot(t);

  t.send_text("c");
  ASSERT_TRUE(t.wait_quiet(300ms));
  EXPECT_EQ(bar_row(t), ITEM_ROW + 1);
  EXPECT_EQ(log(), "");  // nothing started yet

  t.send_key(Key::ENTER);
  ASSERT_TRUE(wait_log_lines(t, 1));
  EXPECT_EQ(log(), path_of("pre_qlo") + "|\n");  // its path, then the empty subtitle
  // The child's 0 brings the menu back as it first was: title band, menu with
  // the bar on H, legend, backdrop.
  expect_same_screen(t, menu);
  EXPECT_FALSE(t.cursor_visible());
  EXPECT_TRUE(t.running());

  t.send_text("x");
  t.send_key(Key::ENTER);
  expect_clean_end(t);
}

TEST_F(Docmenu, TheTwoDisketteMarkerIsNamedOnStandardErrorBeforeTheScreenOpens) {
  harness::Options o = options();
  o.env[0] = "QUILLO=" + dir_.path() + "2/";
  Terminal t(o);
  reach_menu(t);
  t.send_text("x");
  t.send_key(Key::ENTER);
  ASSERT_TRUE(t.wait_exit()) << t.screen_text();
  EXPECT_TRUE(t.contains("two-diskette marker")) << t.screen_text();
}

TEST_F(Docmenu, ChildCodesOtherThanOneComeBackToTheMenu) {
  link_stand_in("rev_qlo");
  Terminal t(options(2));  // a child refused by its terminal type
  reach_menu(t);
  const auto menu = snapshot(t);
  t.send_text("w");
  t.send_key(Key::ENTER);
  ASSERT_TRUE(wait_log_lines(t, 1));
  expect_same_screen(t, menu);
  EXPECT_EQ(log(), path_of("rev_qlo") + "|\n");
  t.send_key(Key::ESCAPE);
  expect_clean_end(t);
}

// Leaving the package from a child, or a child that is not there, ends the
// menu with 0 on a terminal in its normal mode, without showing the menu again.
TEST_F(Docmenu, ChildEndingThePackageOrMissingEndsTheMenu) {
  struct Case {
    const char* name;
    const char* letter;
    const char* linked;  // nullptr: no program there
    std::string log;
  };
  const Case cases[] = {
      {"rev_qlo exits 1", "w", "rev_qlo", "rev_qlo|\n"},
      {"pre_qlo exits 1", "c", "pre_qlo", "pre_qlo|\n"},
      {"pre_qlo missing", "c", nullptr, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::error_code ignored;
    fs::remove(path_of("log"), ignored);
    fs::remove(path_of("pre_qlo"), ignored);
    fs::remove(path_of("rev_qlo"), ignored);
    if (c.linked) link_stand_in(c.linked);
    Terminal t(options(1));
    reach_menu(t);
    t.send_text(c.letter);
    t.send_key(Key::ENTER);
    expect_clean_end(t);
    EXPECT_EQ(log(), c.log.empty() ? "" : path_of(c.log));
    EXPECT_FALSE(t.contains(MENU_TITLE)) << t.screen_text();
    // A program that could not be started is named, with the reason.
    const std::string missing = "docmenu: cannot start " + dir_.path() + "/pre_qlo: No such file or directory";
    EXPECT_EQ(t.contains(missing), c.linked == nullptr) << t.screen_text();
  }
}

TEST_F(Docmenu, EscapeLeavesLikeQuit) {
  struct Case {
    const char* name;
    void (*leave)(Terminal&);
  };
  const Case cases[] = {
      {"Escape", [](Terminal& t) { t.send_key(Key::ESCAPE); }},
      {"X then Enter",
       [](Terminal& t) {
         t.send_text("x");
         t.send_key(Key::ENTER);
       }},
      {"End then Enter",
       [](Terminal& t) {
         t.send_key(Key::END);
         t.send_key(Key::ENTER);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Terminal t(options());
    reach_menu(t);
    c.leave(t);
    expect_clean_end(t);
    EXPECT_FALSE(t.contains(MENU_TITLE));
  }
}

TEST_F(Docmenu, HelpStaysUntilAKeyAndLeavesTheMenuAsItWas) {
  Terminal t(options());
  reach_menu(t);
  const auto menu = snapshot(t);
  t.send_key(Key::ENTER);  // the bar starts on H
  ASSERT_TRUE(t.wait_for_text_at(5, 3, "Items may be selected in either of two ways:"))
      << t.screen_text();
  ASSERT_TRUE(t.wait_for_text_at(20, 23, PRESS_ANY_KEY));
  ASSERT_TRUE(t.wait_quiet(500ms));
  EXPECT_TRUE(t.contains("To return to the Main Menu from the DOS Shell, use DOS's EXIT command."));
  EXPECT_EQ(t.cell(5, 3).attr, 0x4F);

  t.send_text("z");
  ASSERT_TRUE(t.wait_for_gone("Items may be selected"));
  ASSERT_TRUE(t.wait_quiet());
  expect_same_screen(t, menu);
  t.send_key(Key::ESCAPE);
  expect_clean_end(t);
}

// The user's shell by SHELL when absolute, else sh along PATH, never the one
// in the current directory; started under its own name, and whatever it
// returns (1 included) the menu comes back.
TEST_F(Docmenu, ShellRunsAndTheMenuReturns) {
  link_stand_in("bin/myshell");
  link_stand_in("bin/sh");
  link_stand_in("sh");  // in docmenu's current directory
  struct Case {
    const char* name;
    std::vector<std::string> env;
  };
  const Case cases[] = {
      {"absolute SHELL", {"SHELL=" + path_of("bin/myshell")}},
      {"relative SHELL", {"SHELL=myshell", "PATH=.:" + path_of("bin")}},
  };
  const char* names[] = {"myshell\n", "sh\n"};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    std::error_code ignored;
    fs::remove(path_of("log"), ignored);
    auto o = options(1);
    o.env.insert(o.env.end(), cases[i].env.begin(), cases[i].env.end());
    Terminal t(o);
    reach_menu(t);
    const auto menu = snapshot(t);
    t.send_text("s");
    t.send_key(Key::ENTER);
    ASSERT_TRUE(wait_log_lines(t, 1));
    EXPECT_EQ(log(), names[i]);
    expect_same_screen(t, menu);
    EXPECT_TRUE(t.running());
    t.send_key(Key::ESCAPE);
    expect_clean_end(t);
  }
}

}  // namespace
