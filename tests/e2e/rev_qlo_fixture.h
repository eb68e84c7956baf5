// rev_qlo in the terminal over a small package in a temporary QUILLO
// directory, with the moves every test makes.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "tests/e2e/rev_qlo_package.h"
#include "tests/harness/terminal.h"

namespace rev_qlo_test {

class RevQlo : public ::testing::Test {
 protected:
  harness::Options options() const {
    harness::Options o;
    o.argv = {QUILLO_REV_QLO};
    o.env = {quillo_for(dir.path()), "QUILLO_PRN=" + dir.path() + "/printed"};
    o.cwd = dir.path();
    return o;
  }
  // Starts rev_qlo and waits until its list stands still on the screen.
  harness::Terminal& start() {
    term = std::make_unique<harness::Terminal>(options());
    EXPECT_TRUE(term->wait_for_text(LIST_TITLE))
        << term->screen_text() << "\nexit " << term->exit_code().value_or(-1);
    EXPECT_TRUE(term->wait_quiet());
    return *term;
  }
  // Moves the bar down `index` rows and opens that entry. The viewer's
  // legend comes once the list has left the screen, so the title seen after
  // it is the document window's.
  void open_entry(int index, std::string_view title) {
    for (int i = 0; i < index; ++i) term->send_key(Key::DOWN);
    term->send_key(Key::ENTER);
    ASSERT_TRUE(wait_legend(index == 0)) << term->screen_text();
    ASSERT_TRUE(term->wait_for_text(title)) << term->screen_text();
  }
  // Alt-D in the viewer: the message that names the deleted document's
  // number is read and put away.
  void delete_shown(std::string_view kept_as) {
    term->send_alt('d');
    ASSERT_TRUE(term->wait_for_text("Kept among the deleted documents as " + std::string(kept_as)))
        << term->screen_text();
    EXPECT_TRUE(term->contains("quillo restore " + std::string(kept_as)));
    term->send_key(Key::ENTER);
  }
  // Back on the list after the viewer.
  void expect_list() { ASSERT_TRUE(term->wait_for_text(LIST_TITLE)) << term->screen_text(); }
  // Waits for a viewer legend on the legend bar.
  bool wait_legend(bool first_entry) {
    return first_entry ? term->wait_for_text_at(LEGEND_ROW, 6, saved_view_first_legend())
                       : term->wait_for_text_at(LEGEND_ROW, 2, saved_view_legend());
  }
  // Waits for text at a place; the screen is printed when it does not come.
  void expect_at(int row, int col, std::string_view text) {
    EXPECT_TRUE(term->wait_for_text_at(row, col, text))
        << "row " << row << ": \"" << text << "\"\n" << term->screen_text();
  }
  // A list row or document row holds exactly this text (40 columns compared).
  void expect_item(int row, std::string_view text) {
    expect_at(LIST_ROW + row, LIST_COL, padded(text, 40));
  }
  void expect_line(int row, std::string_view text) {
    expect_at(DOCUMENT_ROW + row, DOCUMENT_COL, padded(text, 40));
  }
  void expect_pad_line(int row, std::string_view text) {
    expect_at(PAD_ROW + row, PAD_COL, padded(text, 73));
  }

  harness::TempDir dir;
  std::unique_ptr<harness::Terminal> term;
};

}  // namespace rev_qlo_test
