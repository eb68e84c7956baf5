// Without colour (NO_COLOR, or a terminal that has none) every list's bar and
// every form's field still stands out from the rows and the window around
// it: its cells differ in attributes, not only in bold on blanks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/pre_qlo_fixture.h"
#include "tests/e2e/rev_qlo_package.h"
#include "tests/harness/terminal.h"

namespace {

using harness::Key;
using harness::Terminal;

struct Monochrome {
  const char* term;
  std::vector<std::string> env;
};
const Monochrome MONOCHROME[] = {{"vt100", {}}, {"xterm-256color", {"NO_COLOR=1"}}};

std::string attrs(const Terminal& t, int row, int first_col, int last_col) {
  std::string out;
  for (int col = first_col; col <= last_col; ++col)
    out += std::to_string(t.cell(row, col).attr) + " ";
  return out;
}

// Every cell of the bar's row from first_col to last_col differs in its
// attribute from the cell in the same column of each other row.
void expect_stands_out(const Terminal& t, int bar_row, const std::vector<int>& other_rows,
                       int first_col, int last_col) {
  for (int row : other_rows) {
    for (int col = first_col; col <= last_col; ++col) {
      if (t.cell(bar_row, col).attr != t.cell(row, col).attr) continue;
      ADD_FAILURE() << "row " << bar_row << " against row " << row << ", column " << col << "\n"
                    << attrs(t, bar_row, first_col, last_col) << "\n"
                    << attrs(t, row, first_col, last_col) << "\n"
                    << t.screen_text();
      return;
    }
  }
}

harness::Options in_monochrome(harness::Options o, const Monochrome& m) {
  o.term = m.term;
  o.env.insert(o.env.end(), m.env.begin(), m.env.end());
  return o;
}

TEST(Monochrome, TheMainMenusBarStandsOutFromTheOtherItems) {
  harness::TempDir dir;
  for (const Monochrome& m : MONOCHROME) {
    SCOPED_TRACE(m.term);
    harness::Options o;
    o.argv = {QUILLO_DOCMENU};
    o.env = {"QUILLO=" + dir.path() + "/"};
    Terminal t(in_monochrome(o, m));
    ASSERT_TRUE(t.wait_for_text("PRESS ANY KEY TO CONTINUE")) << t.screen_text();
    t.send_text(" ");
    ASSERT_TRUE(t.wait_for_text("Quit to DOS"));
    t.send_key(Key::DOWN);  // the bar leaves H for C, items rows 6 to 10 from column 3
    ASSERT_TRUE(t.wait_for([&] { return t.cell(7, 4).attr != t.cell(6, 4).attr; }))
        << attrs(t, 6, 3, 7);
    t.wait_quiet();
    expect_stands_out(t, 7, {6, 8, 9, 10}, 3, 7);
  }
}

// The catalogue's bar, a text question's field inside its blue window, and
// the description field, blue inside the save dialog's red box.
TEST(Monochrome, PreQlosListBarAndFieldsStandOut) {
  using namespace pre_qlo_test;
  for (const Monochrome& m : MONOCHROME) {
    SCOPED_TRACE(m.term);
    // Each run in a package of its own: a run ended with the document
    // unsaved leaves its draft to be offered.
    harness::TempDir dir;
    write_package(dir);
    Terminal t(in_monochrome(options(dir), m));
    ASSERT_TRUE(t.wait_for_text("Too Many Options")) << t.screen_text();
    t.wait_quiet();
    expect_stands_out(t, 6, {7, 8, 9}, 5, 74);  // four entries from row 6, the bar on the first
    choose(t, 2);
    ASSERT_TRUE(t.wait_for_text_at(ANSWER_PROMPT_ROW, ANSWER_COL, "Text of the note"))
        << t.screen_text();
    t.wait_quiet();
    expect_stands_out(t, ANSWER_EDIT_ROW, {ANSWER_EDIT_ROW + 3}, ANSWER_COL, ANSWER_COL + 39);
    answer(t, "Text of the note", "hello");
    ASSERT_TRUE(t.wait_for_text("Note: hello")) << t.screen_text();
    t.send_text("s");
    ASSERT_TRUE(t.wait_for_text("Enter document description:")) << t.screen_text();
    t.wait_quiet();
    expect_stands_out(t, 11, {13}, 17, 56);  // the dialog's field on its row 3, from column 5
  }
}

TEST(Monochrome, TheSavedDocumentsBarStandsOut) {
  harness::TempDir dir;
  rev_qlo_test::write_documents(dir, 3);
  for (const Monochrome& m : MONOCHROME) {
    SCOPED_TRACE(m.term);
    harness::Options o;
    o.argv = {QUILLO_REV_QLO};
    o.env = {rev_qlo_test::quillo_for(dir.path())};
    o.cwd = dir.path();
    Terminal t(in_monochrome(o, m));
    ASSERT_TRUE(t.wait_for_text(rev_qlo_test::LIST_TITLE)) << t.screen_text();
    t.send_key(Key::DOWN);
    t.wait_quiet();
    const int row = rev_qlo_test::LIST_ROW;
    expect_stands_out(t, row + 1, {row, row + 2}, rev_qlo_test::LIST_COL, 75);
  }
}

}  // namespace
