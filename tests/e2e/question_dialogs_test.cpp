// The question dialogs' ways out and refusals: leaving asks before answers
// are thrown away, a refused amount says why and stays for mending, and an
// amount is read back in words while it is typed.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "tests/e2e/pre_qlo_fixture.h"
#include "tests/harness/terminal.h"

namespace {

using harness::Key;
using harness::TempDir;
using harness::Terminal;
using namespace pre_qlo_test;

constexpr std::string_view DISCARD = "Discard the answers given so far?";
constexpr std::string_view AMOUNT_HINT = "Type an amount such as 1,250.00";

class QuestionDialogs : public testing::Test {
 protected:
  void SetUp() override {
    write_package(dir_);
    term_ = std::make_unique<Terminal>(options(dir_));
    ASSERT_TRUE(term_->wait_for_text("Bill of Sale")) << term_->screen_text();
    choose(term(), 1);
  }
  Terminal& term() { return *term_; }
  // Escape goes out alone, so it is not read as the start of an Alt key.
  void send_escape() {
    term().send_key(Key::ESCAPE);
    term().wait_quiet(std::chrono::milliseconds(300));
  }
  void expect_price(std::string_view typed) {
    ASSERT_TRUE(term().wait_for_text_at(ANSWER_PROMPT_ROW, ANSWER_COL, "Price in dollars"))
        << term().screen_text();
    ASSERT_TRUE(term().wait_for_text_at(ANSWER_EDIT_ROW, ANSWER_COL, typed))
        << term().screen_text();
  }

  // A box over the question leaves the question in sight around it.
  void expect_question_beneath() {
    EXPECT_EQ(term().text_at(18, BUTTON_COL_CONTINUE, 8), "Continue") << term().screen_text();
  }

  TempDir dir_;
  std::unique_ptr<Terminal> term_;
};

// Escape at the first question has nothing to lose and leaves at once.
TEST_F(QuestionDialogs, EscapeAtTheFirstQuestionLeavesWithoutAsking) {
  ASSERT_TRUE(term().wait_for_text_at(ANSWER_PROMPT_ROW, ANSWER_COL, "Name of the seller"));
  send_escape();
  ASSERT_TRUE(term().wait_for_text(LIST_TITLE)) << term().screen_text();
  EXPECT_FALSE(term().contains(DISCARD));
}

// Once an answer is given, Escape, Ctrl-2 and the Cancel button all ask;
// the preselected No (Enter, or Escape in the box) returns to the question
// with the typed text, and Yes ends the interview.
TEST_F(QuestionDialogs, LeavingAfterAnAnswerAsksAndNoKeepsTheTypedText) {
  answer(term(), "Name of the seller", "Ann Lee");
  expect_price("");
  term().send_text("12");
  expect_price("12");
  send_escape();
  ASSERT_TRUE(term().wait_for_text(DISCARD)) << term().screen_text();
  expect_question_beneath();
  term().send_key(Key::ENTER);
  ASSERT_TRUE(term().wait_for_gone(DISCARD)) << term().screen_text();
  expect_price("12");

  term().send_key(Key::TAB);
  term().send_key(Key::TAB);
  term().send_key(Key::ENTER);
  ASSERT_TRUE(term().wait_for_text(DISCARD)) << term().screen_text();
  send_escape();
  ASSERT_TRUE(term().wait_for_gone(DISCARD)) << term().screen_text();
  expect_price("12");

  term().send_ctrl('2');
  ASSERT_TRUE(term().wait_for_text(DISCARD)) << term().screen_text();
  term().send_key(Key::ENTER);
  ASSERT_TRUE(term().wait_for_gone(DISCARD)) << term().screen_text();
  expect_price("12");

  send_escape();
  ASSERT_TRUE(term().wait_for_text(DISCARD)) << term().screen_text();
  term().send_key(Key::UP);
  term().send_key(Key::ENTER);
  ASSERT_TRUE(term().wait_for_text(LIST_TITLE)) << term().screen_text();
  EXPECT_FALSE(term().contains("Price in dollars"));
}

// A refused amount keeps its text under a line saying what an amount looks
// like; a dollar sign and blanks are taken and dropped from what is kept.
TEST_F(QuestionDialogs, ARefusedAmountIsExplainedAndADollarSignIsTaken) {
  answer(term(), "Name of the seller", "Ann Lee");
  expect_price("");
  term().send_text("12,50");
  expect_price("12,50");
  term().send_key(Key::ENTER);
  ASSERT_TRUE(term().wait_for_text(AMOUNT_HINT)) << term().screen_text();
  expect_price("12,50");
  for (int i = 0; i < 5; ++i) term().send_key(Key::BACKSPACE);
  term().send_text(" $1,250.00 ");
  expect_price(" $1,250.00 ");
  term().send_key(Key::ENTER);
  pick(term(), CHOICE_PROMPT_ROW, "Colour of the goods", 1);
  pick(term(), YES_NO_PROMPT_ROW, "Include a warranty", 0);
  pick(term(), CHOICE_PROMPT_ROW, "How are the goods delivered", 1);
  answer(term(), "Shipping address", "1 Main St");
  ASSERT_TRUE(term().wait_for_text_at(DOCUMENT_ROW, DOCUMENT_COL, "Seller: Ann Lee"));
  EXPECT_TRUE(term().contains("Price: 1,250.00 ")) << term().screen_text();
  EXPECT_TRUE(term().contains("one thousand two hundred fifty")) << term().screen_text();
}

// The read-back rows under the amount field: screen rows 15 and 16, the
// window's interior from column 2 to 75, each row centred on column 37.
constexpr int READING_ROW = 15;
std::string reading(Terminal& t, int r) { return t.text_at(READING_ROW + r, 2, 74); }
std::string centred(std::string_view row) {
  std::string line(74, ' ');
  line.replace(static_cast<std::size_t>(35 - static_cast<int>(row.size()) / 2), row.size(), row);
  return line;
}

// Key by key the rows say the words of the amount as it stands or what is
// wrong with it; they are blank until the amount is first changed, and the
// longest amount's words wrap inside the window.
TEST_F(QuestionDialogs, AnAmountIsReadBackInWordsOnEveryKey) {
  answer(term(), "Name of the seller", "Ann Lee");
  expect_price("");
  ASSERT_TRUE(term().wait_quiet());
  EXPECT_EQ(reading(term(), 0), std::string(74, ' '));
  EXPECT_EQ(reading(term(), 1), std::string(74, ' '));
  struct Step {
    std::string_view typed;
    std::string_view first, second;
  };
  for (const Step& step : {
           Step{"$1,4", "A comma comes before each group of three digits", AMOUNT_HINT},
           Step{"14", "one thousand four hundred fourteen & no/100 Dollars", ""},
           Step{".1", "The cents are two digits after the period", AMOUNT_HINT},
           Step{"9", "one thousand four hundred fourteen & 19/100 Dollars", ""},
       }) {
    SCOPED_TRACE(step.typed);
    term().send_text(step.typed);
    ASSERT_TRUE(term().wait_for_text_at(READING_ROW, 2, centred(step.first)))
        << term().screen_text();
    EXPECT_EQ(reading(term(), 1), centred(step.second));
  }
  for (int i = 0; i < 9; ++i) term().send_key(Key::BACKSPACE);
  ASSERT_TRUE(term().wait_for_text_at(READING_ROW, 2, std::string(74, ' ')))
      << term().screen_text();
  EXPECT_EQ(reading(term(), 1), std::string(74, ' '));

  term().send_text("999,999,999,999.99");
  // The second row is the last to change, with the last key.
  ASSERT_TRUE(term().wait_for_text_at(
      READING_ROW + 1, 2,
      centred("hundred ninety nine thousand nine hundred ninety nine & 99/100 Dollars")))
      << term().screen_text();
  EXPECT_EQ(reading(term(), 0),
            centred("nine hundred ninety nine billion nine hundred ninety nine million nine"));
}

// F1 opens the help over the dialog, or says there is none; any key
// closes it and the question goes on with its text.
TEST_F(QuestionDialogs, F1ShowsTheHelpOfTheQuestionOrSaysThereIsNone) {
  ASSERT_TRUE(term().wait_for_text_at(ANSWER_PROMPT_ROW, ANSWER_COL, "Name of the seller"));
  term().send_key(Key::F1);
  ASSERT_TRUE(term().wait_for_text("There is no help for this question.")) << term().screen_text();
  term().send_text(" ");
  ASSERT_TRUE(term().wait_for_gone("There is no help")) << term().screen_text();
  answer(term(), "Name of the seller", "Ann Lee");
  answer(term(), "Price in dollars", "40");
  pick(term(), CHOICE_PROMPT_ROW, "Colour of the goods", 0);
  pick(term(), YES_NO_PROMPT_ROW, "Include a warranty", 0);
  pick(term(), CHOICE_PROMPT_ROW, "How are the goods delivered", 1);
  ASSERT_TRUE(term().wait_for_text_at(ANSWER_PROMPT_ROW, ANSWER_COL, "Shipping address"));
  term().send_text("1 Main");
  ASSERT_TRUE(term().wait_for_text_at(ANSWER_EDIT_ROW, ANSWER_COL, "1 Main"));
  term().send_key(Key::F1);
  ASSERT_TRUE(term().wait_for_text("Street, city, state and ZIP code.")) << term().screen_text();
  // A box 60 wide at column 10: the help from its third column, "Press any
  // key" two rows below, its odd spare cell to the right.
  EXPECT_TRUE(term().wait_for_text_at(11, 12, "Street, city")) << term().screen_text();
  EXPECT_TRUE(term().wait_for_text_at(13, 27, "Press any key to continue "))
      << term().screen_text();
  expect_question_beneath();
  term().send_key(Key::ENTER);
  ASSERT_TRUE(term().wait_for_gone("Street, city")) << term().screen_text();
  EXPECT_TRUE(term().wait_for_text_at(ANSWER_EDIT_ROW, ANSWER_COL, "1 Main"));
  term().send_key(Key::ENTER);
  ASSERT_TRUE(term().wait_for_text_at(DOCUMENT_ROW, DOCUMENT_COL, "Seller: Ann Lee"))
      << term().screen_text();
}

// The question window's top row counts the questions of the path: the one
// shown is the third after two answers, and Back counts down.
TEST_F(QuestionDialogs, TheBorderSaysWhichQuestionOfThePathIsShown) {
  constexpr int COUNT_ROW = 4;
  ASSERT_TRUE(term().wait_for_text_at(ANSWER_PROMPT_ROW, ANSWER_COL, "Name of the seller"));
  ASSERT_TRUE(term().wait_for_text("Question 1")) << term().screen_text();
  EXPECT_NE(term().row_text(COUNT_ROW).find("Question 1"), std::string::npos);
  answer(term(), "Name of the seller", "Ann Lee");
  answer(term(), "Price in dollars", "40");
  ASSERT_TRUE(term().wait_for_text_at(CHOICE_PROMPT_ROW, QUESTION_TEXT_COL, "Colour of the goods"));
  ASSERT_TRUE(term().wait_for_text("Question 3")) << term().screen_text();
  EXPECT_NE(term().row_text(COUNT_ROW).find("Question 3"), std::string::npos);
  term().send_key(Key::PGUP);
  ASSERT_TRUE(term().wait_for_text_at(ANSWER_PROMPT_ROW, ANSWER_COL, "Price in dollars"));
  ASSERT_TRUE(term().wait_for_text("Question 2")) << term().screen_text();
}

// Once Back was used the last answer leads to the review, whose legend
// offers the document; with every answer given, Escape makes it as F10 does.
TEST_F(QuestionDialogs, AfterBackTheInterviewEndsOnTheReviewAndEscapeMakesTheDocument) {
  answer(term(), "Name of the seller", "Ann Lee");
  expect_price("");
  term().send_key(Key::PGUP);
  ASSERT_TRUE(term().wait_for_text_at(ANSWER_EDIT_ROW, ANSWER_COL, "Ann Lee"))
      << term().screen_text();
  term().send_key(Key::ENTER);
  answer(term(), "Price in dollars", "40");
  pick(term(), CHOICE_PROMPT_ROW, "Colour of the goods", 0);
  pick(term(), YES_NO_PROMPT_ROW, "Include a warranty", 1);
  pick(term(), CHOICE_PROMPT_ROW, "How are the goods delivered", 0);
  ASSERT_TRUE(term().wait_for_text(REVIEW_TITLE)) << term().screen_text();
  ASSERT_TRUE(term().wait_for_text("Make document")) << term().screen_text();
  send_escape();
  ASSERT_TRUE(term().wait_for_text_at(DOCUMENT_ROW, DOCUMENT_COL, "Seller: Ann Lee"))
      << term().screen_text();
  EXPECT_TRUE(term().contains(" Delivery: picked up")) << term().screen_text();
}

// F9 at the last question lists the path so far; changing the third answer
// from the list asks again only the question whose answer is missing and
// the one its branch brings in, comes back to the list, and F10 assembles
// the document a direct interview with those answers makes.
TEST_F(QuestionDialogs, AChangeFromTheReviewAsksOnlyTheNewQuestionsAndComesBack) {
  answer(term(), "Name of the seller", "Ann Lee");
  answer(term(), "Price in dollars", "1,250.00");
  pick(term(), CHOICE_PROMPT_ROW, "Colour of the goods", 0);
  pick(term(), YES_NO_PROMPT_ROW, "Include a warranty", 0);
  ASSERT_TRUE(
      term().wait_for_text_at(CHOICE_PROMPT_ROW, QUESTION_TEXT_COL, "How are the goods delivered"));
  term().send_key(Key::F9);
  ASSERT_TRUE(term().wait_for_text(REVIEW_TITLE)) << term().screen_text();
  ASSERT_TRUE(term().wait_for_text("Colour of the goods")) << term().screen_text();
  EXPECT_TRUE(term().contains("Include a warranty")) << term().screen_text();
  EXPECT_TRUE(term().contains("Yes")) << term().screen_text();
  EXPECT_FALSE(term().contains("How are the goods delivered"));
  term().send_key(Key::DOWN);
  term().send_key(Key::DOWN);
  term().send_key(Key::ENTER);
  // The colour, Red in place, changed to Blue; the warranty keeps its answer
  // unasked, the delivery has none and is asked, and Shipped brings in the
  // address.
  pick(term(), CHOICE_PROMPT_ROW, "Colour of the goods", 1);
  pick(term(), CHOICE_PROMPT_ROW, "How are the goods delivered", 1);
  answer(term(), "Shipping address", "1 Main St");
  ASSERT_TRUE(term().wait_for_text(REVIEW_TITLE)) << term().screen_text();
  ASSERT_TRUE(term().wait_for_text("1 Main St")) << term().screen_text();
  EXPECT_TRUE(term().contains("Blue")) << term().screen_text();
  term().send_key(Key::F10);
  ASSERT_TRUE(term().wait_for_text_at(DOCUMENT_ROW, DOCUMENT_COL, "Seller: Ann Lee"))
      << term().screen_text();
  term().send_text("s");
  ASSERT_TRUE(term().wait_for_text("Enter document description:")) << term().screen_text();
  term().send_text("Reviewed");
  term().send_key(Key::ENTER);
  ASSERT_TRUE(term().wait_for_text("Page up/down")) << term().screen_text();
  ASSERT_TRUE(term().wait_for([&] { return dir_.exists("1.doc"); }));
  EXPECT_EQ(dir_.read("1.doc"),
            "Seller: Ann Lee \r\n"
            " Price: 1,250.00 \r\n"
            " In words: one thousand two hundred fifty & no/100 \r\n"
            " Colour: Blue \r\n"
            " Warranty: one year \r\n"
            " Ship to: 1 Main St \r\n");
}

}  // namespace
