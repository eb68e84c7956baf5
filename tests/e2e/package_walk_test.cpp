// Document kinds of the shipped package walked through pre_qlo by keys,
// saved, and found again in rev_qlo with exactly the lines that were saved.
// The walk reads the screen to see which dialog is open, so it follows the
// package's questionnaire as it stands instead of a copy of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/pre_qlo_fixture.h"
#include "tests/harness/terminal.h"

namespace {

using harness::Key;
using harness::Terminal;
using harness::TempDir;
using namespace pre_qlo_test;
using namespace std::chrono_literals;

enum class Dialog { ANSWER, CHOICE, YES_NO, VIEWER, OTHER };

// Each dialog paints its own legend; the second row of the bar tells them apart.
Dialog open_dialog(const Terminal& t) {
  const std::string actions = t.row_text(23);
  if (actions.find("Continue/cancel") != std::string::npos) {
    if (actions.find("Select choice") != std::string::npos) return Dialog::CHOICE;
    if (actions.find("Select Yes/No") != std::string::npos) return Dialog::YES_NO;
    if (actions.find("Delete char") != std::string::npos &&
        actions.find("Description") == std::string::npos) {
      return Dialog::ANSWER;
    }
  }
  if (actions.find("Page up/down") != std::string::npos) return Dialog::VIEWER;
  return Dialog::OTHER;
}

std::string trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string prompt_of(const Terminal& t, Dialog dialog) {
  switch (dialog) {
    case Dialog::ANSWER:
      return trimmed(t.text_at(ANSWER_PROMPT_ROW, ANSWER_COL, 60));
    case Dialog::CHOICE:
      return trimmed(t.text_at(CHOICE_PROMPT_ROW, QUESTION_TEXT_COL, 70));
    case Dialog::YES_NO:
      return trimmed(t.text_at(YES_NO_PROMPT_ROW, QUESTION_TEXT_COL, 70));
    default: return {};
  }
}

// The radio marks "( )" of a choice dialog stand at column 3 of the screen.
int option_count(const Terminal& t) {
  int count = 0;
  for (int row = 9; row < 22; ++row) {
    if (t.cell(row, 3).ch == '(' && t.cell(row, 5).ch == ')') ++count;
  }
  return count;
}

struct Walk {
  std::set<std::string> kinds;  // "text", "amount", "choice", "typed choice", "yes/no"
  int questions = 0;
};

class PackageWalk : public testing::Test {
 protected:
  void SetUp() override {
    for (const auto& entry : std::filesystem::directory_iterator(QUILLO_PACKAGE_DIR)) {
      if (entry.is_regular_file()) {
        std::filesystem::copy_file(entry.path(), std::filesystem::path(dir_.path()) / entry.path().filename());
      }
    }
  }

  // Settles after a key: the dialog that follows is drawn in one update.
  static void settle(Terminal& t) { t.wait_quiet(400ms); }

  // Answers every question until the viewer shows the document: typed
  // answers are plain text, and an answer the dialog refuses (an amount,
  // kept in the field under a line saying so) is mended into 1,250.00; the first choices take their last option,
  // until one has opened a typed answer; yes/no questions take Yes.
  Walk walk_interview(Terminal& t) {
    Walk walk;
    std::string last_choice_prompt;
    for (int step = 0; step < 200; ++step) {
      settle(t);
      const Dialog dialog = open_dialog(t);
      const std::string prompt = prompt_of(t, dialog);
      if (dialog == Dialog::VIEWER) return walk;
      ++walk.questions;
      if (dialog == Dialog::ANSWER) {
        const bool typed_choice = !last_choice_prompt.empty() &&
                                  last_choice_prompt.starts_with(prompt) && !prompt.empty();
        last_choice_prompt.clear();
        const std::string text = "Sample " + std::to_string(step);
        t.send_text(text);
        EXPECT_TRUE(t.wait_for_text_at(ANSWER_EDIT_ROW, ANSWER_COL, text)) << t.screen_text();
        t.send_key(Key::ENTER);
        settle(t);
        if (open_dialog(t) == Dialog::ANSWER && prompt_of(t, Dialog::ANSWER) == prompt &&
            t.contains("Type an amount such as 1,250.00")) {
          for (std::size_t i = 0; i < text.size(); ++i) t.send_key(Key::BACKSPACE);
          t.send_text("1,250.00");
          EXPECT_TRUE(t.wait_for_text_at(ANSWER_EDIT_ROW, ANSWER_COL, "1,250.00"));
          t.send_key(Key::ENTER);
          walk.kinds.insert("amount");
        } else {
          walk.kinds.insert(typed_choice ? "typed choice" : "text");
        }
      } else if (dialog == Dialog::CHOICE) {
        const int options = option_count(t);
        EXPECT_GE(options, 1) << t.screen_text();
        const bool take_last = walk.kinds.count("typed choice") == 0;
        if (take_last) {
          for (int i = 1; i < options; ++i) t.send_key(Key::DOWN);
        }
        last_choice_prompt = take_last ? prompt : "";
        t.send_key(Key::ENTER);
        walk.kinds.insert("choice");
      } else if (dialog == Dialog::YES_NO) {
        last_choice_prompt.clear();
        t.send_key(Key::ENTER);
        walk.kinds.insert("yes/no");
      } else {
        ADD_FAILURE() << "no dialog recognised:\n" << t.screen_text();
        return walk;
      }
    }
    ADD_FAILURE() << "the interview did not end";
    return walk;
  }

  std::vector<std::string> saved_lines(const std::string& name) {
    std::vector<std::string> lines;
    std::istringstream in(dir_.read(name));
    for (std::string line; std::getline(in, line);) {
      EXPECT_TRUE(!line.empty() && line.back() == '\r') << "a line of " << name << " without CR LF";
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    return lines;
  }

  // The document window shows 16 lines from row 5, each from column 6.
  static void expect_page(const Terminal& t, const std::vector<std::string>& lines, int top) {
    for (int row = 0; row < 16 && top + row < static_cast<int>(lines.size()); ++row) {
      const std::string& line = lines[static_cast<std::size_t>(top + row)];
      EXPECT_EQ(trimmed(t.text_at(DOCUMENT_ROW + row, DOCUMENT_COL, 71)), trimmed(line))
          << "line " << top + row;
    }
  }

  // Pages through the whole document, PgDn after PgDn, checking every line.
  static void expect_document(Terminal& t, const std::vector<std::string>& lines) {
    const int count = static_cast<int>(lines.size());
    for (int top = 0;; top = std::min(top + 15, std::max(count - 16, 0))) {
      expect_page(t, lines, top);
      if (top + 16 >= count) break;
      t.send_key(Key::PGDN);
      const int next = std::min(top + 15, std::max(count - 16, 0));
      const std::string first = trimmed(lines[static_cast<std::size_t>(next)]);
      if (!first.empty()) {
        EXPECT_TRUE(t.wait_for_text_at(DOCUMENT_ROW, DOCUMENT_COL, first));
      }
      settle(t);
    }
  }

  harness::Options program(const char* path) {
    harness::Options o = options(dir_);
    o.argv = {path};
    return o;
  }

  TempDir dir_;

  // The catalogue line of a questionnaire: its place in the list and its
  // title, which heads every question dialog of its interview.
  std::pair<int, std::string> catalogue_entry(const std::string& questionnaire) {
    std::istringstream in(dir_.read("pre_leg.sys"));
    int index = 0;
    for (std::string line; std::getline(in, line); ++index) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.starts_with(questionnaire + " ")) {
        return {index, line.substr(line.find_first_not_of(' ', questionnaire.size()))};
      }
    }
    ADD_FAILURE() << questionnaire << " is not in the catalogue";
    return {-1, ""};
  }

  // Chooses the kind in the list by arrow keys, walks its interview, saves
  // the document and reads it back in rev_qlo.
  void make_save_and_review(const std::string& questionnaire);
};

void PackageWalk::make_save_and_review(const std::string& questionnaire) {
  ASSERT_TRUE(dir_.exists("pre_leg.sys")) << "no package at " << QUILLO_PACKAGE_DIR;
  const auto [entry, title] = catalogue_entry(questionnaire);
  ASSERT_GT(entry, 0);
  const std::string register_before = dir_.read("rev_leg.sys");
  const std::string description = "Walked through by the package test";
  std::vector<std::string> lines;
  {
    Terminal t(program(QUILLO_PRE_QLO));
    ASSERT_TRUE(t.wait_for_text(std::string(LIST_TITLE))) << t.screen_text();
    settle(t);
    for (int i = 0; i < entry; ++i) t.send_key(Key::DOWN);
    t.send_key(Key::ENTER);
    const Walk walk = walk_interview(t);
    for (const char* kind : {"text", "amount", "choice", "typed choice", "yes/no"}) {
      EXPECT_EQ(walk.kinds.count(kind), 1u) << "no " << kind << " question on the way";
    }
    ASSERT_EQ(open_dialog(t), Dialog::VIEWER) << t.screen_text();
    EXPECT_TRUE(t.wait_for_text(title)) << "the viewer is not headed by the kind's title\n"
                                        << t.screen_text();
    t.send_text("s");
    ASSERT_TRUE(t.wait_for_text("Enter document description:")) << t.screen_text();
    t.send_text(description);
    ASSERT_TRUE(t.wait_for_text(description.substr(0, 40)));
    t.send_key(Key::ENTER);
    ASSERT_TRUE(t.wait_for_gone("Enter document description:"));
    settle(t);

    // The register gained exactly one line, naming the file just written.
    const std::string added = dir_.read("rev_leg.sys").substr(register_before.size());
    ASSERT_TRUE(added.ends_with(" " + description + "\r\n")) << added;
    const std::string file_name = added.substr(0, added.find(' '));
    lines = saved_lines(file_name);
    ASSERT_FALSE(lines.empty());
    // What pre_qlo showed is what it saved.
    t.send_key(Key::HOME);
    settle(t);
    expect_document(t, lines);
    t.send_text("m");
    ASSERT_TRUE(t.wait_exit());
    EXPECT_EQ(t.exit_code(), 0);
  }

  Terminal r(program(QUILLO_REV_QLO));
  ASSERT_TRUE(r.wait_for_text(description)) << r.screen_text();
  settle(r);
  r.send_key(Key::END);
  r.send_key(Key::ENTER);
  ASSERT_TRUE(r.wait_for_text(description)) << r.screen_text();
  if (!trimmed(lines.front()).empty()) {
    ASSERT_TRUE(r.wait_for_text_at(DOCUMENT_ROW, DOCUMENT_COL, trimmed(lines.front())))
        << r.screen_text();
  }
  settle(r);
  expect_document(r, lines);
  r.send_text("m");
  ASSERT_TRUE(r.wait_exit());
  EXPECT_EQ(r.exit_code(), 0);
}

// The first kind of the list, and one far down it that scrolls the list.
TEST_F(PackageWalk, ADocumentKindIsMadeSavedAndReviewedWithItsExactLines) {
  make_save_and_review("promnote.qst");
}

TEST_F(PackageWalk, AKindFarDownTheListIsMadeSavedAndReviewedWithItsExactLines) {
  make_save_and_review("payplan.qst");
}

// The shipped catalogue is longer than its window: End brings the last kind
// into view with its interview a key away, and Home the first one back.
TEST_F(PackageWalk, TheShippedCatalogueScrollsToItsLastKindAndBack) {
  std::vector<std::string> titles;
  std::istringstream in(dir_.read("pre_leg.sys"));
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    titles.push_back(line.substr(line.find_first_not_of(' ', line.find(' '))));
  }
  ASSERT_GT(titles.size(), 20u) << "the catalogue fits its window: nothing to scroll";
  const std::string& first = titles[1];
  const std::string& last = titles.back();

  Terminal t(program(QUILLO_PRE_QLO));
  ASSERT_TRUE(t.wait_for_text(first)) << t.screen_text();
  settle(t);
  EXPECT_FALSE(t.contains(last));
  t.send_key(Key::END);
  ASSERT_TRUE(t.wait_for_text(last)) << t.screen_text();
  EXPECT_FALSE(t.contains(first)) << t.screen_text();

  t.send_key(Key::ENTER);
  ASSERT_TRUE(t.wait_for_gone(std::string(LIST_TITLE))) << t.screen_text();
  settle(t);
  EXPECT_TRUE(t.contains(last)) << "the interview is not headed by the last kind's title\n"
                                << t.screen_text();
  ASSERT_EQ(open_dialog(t), Dialog::ANSWER) << t.screen_text();
  t.send_key(Key::TAB);  // onto Continue, then Cancel
  t.send_key(Key::TAB);
  t.send_key(Key::ENTER);
  ASSERT_TRUE(t.wait_for_text(std::string(LIST_TITLE))) << t.screen_text();

  t.send_key(Key::HOME);
  ASSERT_TRUE(t.wait_for_text(first)) << t.screen_text();
  EXPECT_FALSE(t.contains(last)) << t.screen_text();
  t.send_key(Key::ESCAPE);
  ASSERT_TRUE(t.wait_exit());
  EXPECT_EQ(t.exit_code(), 0);
}

}  // namespace
