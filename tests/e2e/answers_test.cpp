// Answers that are never lost, end to end: PgUp back through the question
// dialogs with every answer in place.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/e2e/pre_qlo_fixture.h"
#include "tests/harness/terminal.h"

namespace {

using harness::Key;
using harness::Terminal;
using harness::TempDir;
using namespace pre_qlo_test;

constexpr unsigned char radio_mark = 254;

class Answers : public testing::Test {
 protected:
  void start_pre_qlo() {
    term_ = std::make_unique<Terminal>(options(dir_));
    ASSERT_TRUE(term_->wait_for_text(list_title)) << term_->screen_text();
  }
  Terminal& term() { return *term_; }

  void choose(int entry) {
    for (int i = 0; i < entry; ++i) term().send_key(Key::down);
    term().send_key(Key::enter);
  }
  void expect_answer_dialog(std::string_view prompt, std::string_view in_place) {
    ASSERT_TRUE(term().wait_for_text_at(answer_prompt_row, answer_col, prompt)) << term().screen_text();
    ASSERT_TRUE(term().wait_for_text_at(answer_edit_row, answer_col, std::string(in_place) + " "))
        << term().screen_text();
    // The cursor stands after the text in place.
    EXPECT_TRUE(term().wait_for([&] {
      return term().cursor_row() == answer_edit_row && term().cursor_col() == answer_col + static_cast<int>(in_place.size());
    })) << prompt;
  }
  void answer(std::string_view prompt, std::string_view text) {
    expect_answer_dialog(prompt, "");
    term().send_text(text);
    ASSERT_TRUE(term().wait_for_text_at(answer_edit_row, answer_col, text)) << term().screen_text();
    term().send_key(Key::enter);
  }
  // The radio mark of the option at a screen row.
  void expect_marked(int prompt_row, std::string_view prompt, int row) {
    ASSERT_TRUE(term().wait_for_text_at(prompt_row, question_text_col, prompt)) << term().screen_text();
    EXPECT_TRUE(term().wait_for([&] { return term().cell(row, 4).ch == radio_mark; }))
        << prompt << "\n" << term().screen_text();
  }
  void pick(int row, std::string_view prompt, int downs) {
    ASSERT_TRUE(term().wait_for_text_at(row, question_text_col, prompt)) << term().screen_text();
    for (int i = 0; i < downs; ++i) term().send_key(Key::down);
    term().send_key(Key::enter);
  }

  TempDir dir_;
  std::unique_ptr<Terminal> term_;
};

// Screen rows of the options: Red 9, Blue 11, Other 14; Yes 10, No 12;
// Picked up 9, Shipped 11, Not at all 13.
TEST_F(Answers, PgUpGoesBackThroughEveryDialogWithTheAnswersInPlace) {
  write_package(dir_);
  start_pre_qlo();
  choose(1);
  // At the first question PgUp only rings the bell.
  expect_answer_dialog("Name of the seller", "");
  const int bells = term().bells();
  term().send_key(Key::pgup);
  ASSERT_TRUE(term().wait_for([&] { return term().bells() > bells; }));
  answer("Name of the seller", "Ann Lee");
  answer("Price in dollars", "12.50");
  pick(choice_prompt_row, "Colour of the goods", 2);
  answer("Colour of the goods", "Forest green");
  pick(yes_no_prompt_row, "Include a warranty", 1);
  pick(choice_prompt_row, "How are the goods delivered", 1);
  expect_answer_dialog("Shipping address", "");
  term().send_text("1 Main");  // not accepted: Back leaves it

  term().send_key(Key::pgup);
  expect_marked(choice_prompt_row, "How are the goods delivered", 11);
  term().send_key(Key::pgup);
  expect_marked(yes_no_prompt_row, "Include a warranty", 12);
  term().send_key(Key::pgup);
  expect_marked(choice_prompt_row, "Colour of the goods", 14);
  term().send_key(Key::pgup);
  expect_answer_dialog("Price in dollars", "12.50");
  term().send_key(Key::backspace);
  term().send_text("5");
  term().send_key(Key::enter);
  // Forward again: each later answer in place, Enter keeps it.
  expect_marked(choice_prompt_row, "Colour of the goods", 14);
  term().send_key(Key::enter);
  expect_answer_dialog("Colour of the goods", "Forest green");
  term().send_key(Key::enter);
  expect_marked(yes_no_prompt_row, "Include a warranty", 12);
  term().send_key(Key::enter);
  expect_marked(choice_prompt_row, "How are the goods delivered", 11);
  term().send_key(Key::enter);
  answer("Shipping address", "1 Main St");
  ASSERT_TRUE(term().wait_for_text_at(document_row, document_col, "Seller: Ann Lee")) << term().screen_text();
  EXPECT_TRUE(term().contains(" Price: 12.55"));
  EXPECT_TRUE(term().contains(" Colour: Forest green"));
  EXPECT_FALSE(term().contains("Warranty"));
  EXPECT_TRUE(term().contains(" Ship to: 1 Main St"));
}

}  // namespace
