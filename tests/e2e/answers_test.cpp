// Answers that are never lost, end to end: PgUp back through the question
// dialogs with every answer in place, the answers saved beside each
// document, E and F10 to edit and reassemble in pre_qlo and rev_qlo, and
// Alt-D into the folder of deleted documents.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/pre_qlo_fixture.h"
#include "tests/e2e/same_screen.h"
#include "tests/harness/terminal.h"

namespace {

using harness::Key;
using harness::TempDir;
using harness::Terminal;
using namespace pre_qlo_test;
using namespace std::chrono_literals;

constexpr unsigned char RADIO_MARK = 254;
constexpr int DOCUMENT_BOTTOM_BORDER = 21;
constexpr std::string_view EDIT_HINT = " E: Edit the answers ";
constexpr std::string_view WHY_HINT = " E: Edit the answers  W: Why this line ";
constexpr std::string_view REV_LIST_TITLE = "<< Work with Existing Document >>";
constexpr std::string_view REPLACE_QUESTION = "Replace the document it was edited from?";

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::set<std::string> names_in(const std::string& dir) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    names.insert(e.path().filename().string());
  return names;
}

class Answers : public testing::Test {
 protected:
  void start_pre_qlo() {
    term_ = std::make_unique<Terminal>(options(dir_));
    ASSERT_TRUE(term_->wait_for_text(LIST_TITLE)) << term_->screen_text();
  }
  void start_rev_qlo() {
    harness::Options o = options(dir_);
    o.argv = {QUILLO_REV_QLO};
    term_ = std::make_unique<Terminal>(o);
    ASSERT_TRUE(term_->wait_for_text(REV_LIST_TITLE)) << term_->screen_text();
    ASSERT_TRUE(term_->wait_quiet());
  }
  // Leaves the program by 'M' from a viewer of a saved document.
  void quit() {
    term().send_text("m");
    ASSERT_TRUE(term().wait_exit());
    EXPECT_EQ(term().exit_code(), 0);
  }
  bool in_viewer() const { return term_->row_text(23).find("Page up/down") != std::string::npos; }
  // Enter on every question until the document or the review of the answers
  // is shown; each question opens with its answer in place or empty, and
  // Enter takes it as it stands.
  void enter_through() {
    for (int step = 0; step < 300; ++step) {
      term().wait_quiet(300ms);
      if (in_viewer() || term().contains(REVIEW_TITLE)) return;
      term().send_key(Key::ENTER);
    }
    FAIL() << "the interview did not end\n" << term().screen_text();
  }
  // S; a save of a document edited from rev_qlo first answers whether it
  // replaces the old one (Replace marked).
  void save_as(std::string_view description, std::string_view offered = "",
               std::optional<bool> replace = std::nullopt) {
    term().send_text("s");
    if (replace) {
      ASSERT_TRUE(term().wait_for_text(REPLACE_QUESTION)) << term().screen_text();
      EXPECT_TRUE(term().wait_for_text("Replace/keep both")) << term().screen_text();
      if (!*replace) term().send_key(Key::DOWN);
      term().send_key(Key::ENTER);
    }
    ASSERT_TRUE(term().wait_for_text("Enter document description:")) << term().screen_text();
    if (!offered.empty()) {
      ASSERT_TRUE(term().wait_for_text(offered)) << "the old description offered\n"
                                                 << term().screen_text();
    }
    term().send_text(description);
    ASSERT_TRUE(term().wait_for_text(std::string(offered) + std::string(description)));
    term().send_key(Key::ENTER);
    ASSERT_TRUE(term().wait_for_gone("Enter document description:")) << term().screen_text();
    ASSERT_TRUE(term().wait_for_text("Page up/down")) << term().screen_text();
  }
  // Escape from a saved document's viewer, and the list is back.
  void back_to_list(std::string_view title) {
    term().send_key(Key::ESCAPE);
    term().wait_quiet(300ms);
    ASSERT_TRUE(term().wait_for_text(title)) << term().screen_text();
  }
  void open_saved(int entry) {
    for (int i = 0; i < entry; ++i) term().send_key(Key::DOWN);
    term().send_key(Key::ENTER);
    ASSERT_TRUE(term().wait_for_text("Delete")) << term().screen_text();
  }
  // The bill of sale walked and saved.
  void save_sale(std::string_view description) {
    write_package(dir_);
    start_pre_qlo();
    walk_sale(term());
    save_as(description);
    quit();
  }
  Terminal& term() { return *term_; }

  void choose(int entry) { pre_qlo_test::choose(term(), entry); }
  void expect_answer_dialog(std::string_view prompt, std::string_view in_place) {
    ASSERT_TRUE(term().wait_for_text_at(ANSWER_PROMPT_ROW, ANSWER_COL, prompt))
        << term().screen_text();
    ASSERT_TRUE(term().wait_for_text_at(ANSWER_EDIT_ROW, ANSWER_COL, std::string(in_place) + " "))
        << term().screen_text();
    // The cursor stands after the text in place.
    EXPECT_TRUE(term().wait_for([&] {
      return term().cursor_row() == ANSWER_EDIT_ROW &&
             term().cursor_col() == ANSWER_COL + static_cast<int>(in_place.size());
    })) << prompt;
  }
  void answer(std::string_view prompt, std::string_view text) {
    expect_answer_dialog(prompt, "");
    term().send_text(text);
    ASSERT_TRUE(term().wait_for_text_at(ANSWER_EDIT_ROW, ANSWER_COL, text)) << term().screen_text();
    term().send_key(Key::ENTER);
  }
  // The radio mark of the option at a screen row.
  void expect_marked(int prompt_row, std::string_view prompt, int row) {
    ASSERT_TRUE(term().wait_for_text_at(prompt_row, QUESTION_TEXT_COL, prompt))
        << term().screen_text();
    EXPECT_TRUE(term().wait_for([&] { return term().cell(row, 4).ch == RADIO_MARK; }))
        << prompt << "\n"
        << term().screen_text();
  }
  void pick(int row, std::string_view prompt, int downs) { pre_qlo_test::pick(term(), row, prompt, downs); }

  // W with `top` at the top of the view: the box says where it came from
  // (or why it cannot), and a key gives back the screen it covered.
  // With press_row, the box is checked to stand 72 wide at column 4, its
  // "Press any key" line there with the odd spare cell to its left.
  void expect_why(std::string_view top, const std::vector<std::string>& box, int press_row = -1) {
    ASSERT_TRUE(term().wait_for_text_at(DOCUMENT_ROW, DOCUMENT_COL, top)) << term().screen_text();
    ASSERT_TRUE(term().wait_quiet());
    const auto before = e2e::snapshot(term());
    term().send_text("w");
    for (const std::string& line : box) {
      ASSERT_TRUE(term().wait_for_text(line)) << line << "\n" << term().screen_text();
    }
    if (press_row >= 0) {
      EXPECT_TRUE(term().wait_for_text_at(press_row - 2, 6, box.back())) << term().screen_text();
      EXPECT_TRUE(term().wait_for_text_at(press_row, 28, "Press any key to continue "))
          << term().screen_text();
    }
    term().send_text(" ");
    ASSERT_TRUE(term().wait_for_gone(box.front())) << term().screen_text();
    ASSERT_TRUE(term().wait_quiet());
    e2e::expect_same_screen(term(), before);
  }
  // The test package with terms after the shipping address, so that the
  // view scrolls its first lines off the top.
  void write_long_sale_package() {
    write_package(dir_);
    write_dos(dir_, "103.arm", " Ship to: @4\n" + e2e::numbered(" Term ", 20));
  }
  // "Question (questionnaire line N): " for the sale's line that starts with
  // `start`, found as the questionnaire grows.
  static std::string question_at(std::string_view start) {
    const std::size_t at = SALE_QUESTIONNAIRE.find("\n" + std::string(start));
    const auto line =
        std::count(SALE_QUESTIONNAIRE.begin(), SALE_QUESTIONNAIRE.begin() + at + 1, '\n');
    return "Question (questionnaire line " + std::to_string(line + 1) + "): ";
  }
  // The sale's lines from the top: Seller (part 100), Warranty (the yes to
  // #101), Ship to (the option chosen at #102/#103/).
  void expect_why_of_the_sale() {
    expect_why("Seller: Ann Lee",
               {"Line 1 of the document comes from line 1 of part 100.arm.",
                "In every document of this kind (questionnaire line 1)."},
               13);
    for (int i = 0; i < 4; ++i) term().send_key(Key::DOWN);
    expect_why(" Warranty: one year", {"Line 5 of the document comes from line 1 of part 101.arm.",
                                       question_at("#101 ") + "Include a warranty", "Answer: Yes"});
    term().send_key(Key::DOWN);
    expect_why(" Ship to: 1 Main St",
               {"Line 6 of the document comes from line 1 of part 103.arm.",
                question_at("#102/") + "How are the goods delivered", "Answer: Shipped"});
  }

  void quit_from_list() {
    term().send_key(Key::ESCAPE);
    ASSERT_TRUE(term().wait_exit());
    EXPECT_EQ(term().exit_code(), 0);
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
  term().send_key(Key::PGUP);
  ASSERT_TRUE(term().wait_for([&] { return term().bells() > bells; }));
  answer("Name of the seller", "Ann Lee");
  answer("Price in dollars", "12.50");
  pick(CHOICE_PROMPT_ROW, "Colour of the goods", 2);
  answer("Colour of the goods", "Forest green");
  pick(YES_NO_PROMPT_ROW, "Include a warranty", 1);
  pick(CHOICE_PROMPT_ROW, "How are the goods delivered", 1);
  expect_answer_dialog("Shipping address", "");
  term().send_text("1 Main");  // not accepted, but kept for when the question comes again

  term().send_key(Key::PGUP);
  expect_marked(CHOICE_PROMPT_ROW, "How are the goods delivered", 11);
  term().send_key(Key::PGUP);
  expect_marked(YES_NO_PROMPT_ROW, "Include a warranty", 12);
  term().send_key(Key::PGUP);
  expect_marked(CHOICE_PROMPT_ROW, "Colour of the goods", 14);
  term().send_key(Key::PGUP);
  expect_answer_dialog("Price in dollars", "12.50");
  term().send_key(Key::BACKSPACE);
  term().send_text("5");
  term().send_key(Key::ENTER);
  // Forward again: each later answer in place, Enter keeps it.
  expect_marked(CHOICE_PROMPT_ROW, "Colour of the goods", 14);
  term().send_key(Key::ENTER);
  expect_answer_dialog("Colour of the goods", "Forest green");
  term().send_key(Key::ENTER);
  expect_marked(YES_NO_PROMPT_ROW, "Include a warranty", 12);
  term().send_key(Key::ENTER);
  expect_marked(CHOICE_PROMPT_ROW, "How are the goods delivered", 11);
  term().send_key(Key::ENTER);
  expect_answer_dialog("Shipping address", "1 Main");
  term().send_text(" St");
  ASSERT_TRUE(term().wait_for_text_at(ANSWER_EDIT_ROW, ANSWER_COL, "1 Main St")) << term().screen_text();
  term().send_key(Key::ENTER);
  make_document_from_review(term());
  ASSERT_TRUE(term().wait_for_text_at(DOCUMENT_ROW, DOCUMENT_COL, "Seller: Ann Lee"))
      << term().screen_text();
  EXPECT_TRUE(term().contains(" Price: 12.55"));
  EXPECT_TRUE(term().contains(" Colour: Forest green"));
  EXPECT_FALSE(term().contains("Warranty"));
  EXPECT_TRUE(term().contains(" Ship to: 1 Main St"));
}

// The shipped promissory note: four answers, PgUp three times, the second
// changed, Enter through the rest; the document saved equals that of an
// interview that gave the changed answer at once, and so do the answers.
TEST_F(Answers, ChangingAnAnswerAfterBackGivesTheDocumentOfTheChangedInterview) {
  copy_shipped_package(dir_);
  const std::set<std::string> shipped = names_in(dir_.path());
  start_pre_qlo();
  choose(1);
  answer("Full name of the borrower", "Ann Lee");
  answer("Street address, city, state and ZIP code of the borrower", "1 Elm St, Troy, NY");
  answer("Full name of the lender", "Bob Roe");
  answer("Street address, city, state and ZIP code of the lender", "2 Oak St, Troy, NY");
  for (int i = 0; i < 3; ++i) term().send_key(Key::PGUP);
  expect_answer_dialog("Street address, city, state and ZIP code of the borrower",
                       "1 Elm St, Troy, NY");
  for (int i = 0; i < 18; ++i) term().send_key(Key::BACKSPACE);
  term().send_text("9 Ash St, Troy, NY");
  term().send_key(Key::ENTER);
  expect_answer_dialog("Full name of the lender", "Bob Roe");
  term().send_key(Key::ENTER);
  expect_answer_dialog("Street address, city, state and ZIP code of the lender",
                       "2 Oak St, Troy, NY");
  enter_through();
  make_document_from_review(term());
  save_as("Changed on the way");
  term().send_key(Key::ESCAPE);
  ASSERT_TRUE(term().wait_for_text(LIST_TITLE)) << term().screen_text();

  choose(1);
  answer("Full name of the borrower", "Ann Lee");
  answer("Street address, city, state and ZIP code of the borrower", "9 Ash St, Troy, NY");
  answer("Full name of the lender", "Bob Roe");
  answer("Street address, city, state and ZIP code of the lender", "2 Oak St, Troy, NY");
  enter_through();
  save_as("Given at once");
  term().send_text("m");
  ASSERT_TRUE(term().wait_exit());

  EXPECT_EQ(dir_.read("1.doc"), dir_.read("2.doc"));
  EXPECT_NE(dir_.read("1.doc").find("9 Ash St"), std::string::npos);
  EXPECT_EQ(dir_.read("1.doc").find("1 Elm St"), std::string::npos);
  EXPECT_EQ(dir_.read("1.ans"), dir_.read("2.ans"));
  EXPECT_NE(
      dir_.read("1.ans").find("\nkind = promnote.qst\n@1 = Ann Lee\n@2 = 9 Ash St, Troy, NY\n"),
      std::string::npos)
      << dir_.read("1.ans");
  // The only new files are the documents, their answers and the register.
  std::set<std::string> expected = shipped;
  expected.insert({"1.doc", "1.ans", "2.doc", "2.ans"});
  EXPECT_EQ(names_in(dir_.path()), expected);
}

// No after Back closes the block: its question is not asked and its answer
// is not in the document; Yes again brings it back with its answer.
TEST_F(Answers, ANoAfterBackClosesTheBlockAndYesBringsItsAnswersBack) {
  write_package(dir_);
  write_dos(dir_, "pre_leg.sys", "guide.txt Guide to the test package\npets.qst Pet Clause\n");
  write_dos(dir_, "pets.qst",
            "#300\n@1 Name of the tenant\n#301 Does the tenant keep a pet\n#if 301\n"
            "@2 Kind of pet\n#endif\n@3 Date of the lease\n");
  write_dos(dir_, "300.arm", "Tenant: @1\n Date: @3\n");
  write_dos(dir_, "301.arm", " Pet: @2\n");
  start_pre_qlo();
  choose(1);
  answer("Name of the tenant", "Ann Lee");
  pick(YES_NO_PROMPT_ROW, "Does the tenant keep a pet", 0);
  answer("Kind of pet", "a cat");
  expect_answer_dialog("Date of the lease", "");
  term().send_key(Key::PGUP);
  expect_answer_dialog("Kind of pet", "a cat");
  term().send_key(Key::PGUP);
  expect_marked(YES_NO_PROMPT_ROW, "Does the tenant keep a pet", 10);
  term().send_key(Key::DOWN);
  term().send_key(Key::ENTER);
  answer("Date of the lease", "May 1");
  make_document_from_review(term());
  ASSERT_TRUE(term().wait_for_text_at(DOCUMENT_ROW, DOCUMENT_COL, "Tenant: Ann Lee"))
      << term().screen_text();
  EXPECT_FALSE(term().contains("Pet:"));
  save_as("Without the pet");

  // E: back to Yes, and the pet's answer is there again.
  term().send_text("e");
  expect_answer_dialog("Name of the tenant", "Ann Lee");
  term().send_key(Key::ENTER);
  expect_marked(YES_NO_PROMPT_ROW, "Does the tenant keep a pet", 12);
  term().send_key(Key::UP);
  term().send_key(Key::ENTER);
  expect_answer_dialog("Kind of pet", "a cat");
  term().send_key(Key::ENTER);
  expect_answer_dialog("Date of the lease", "May 1");
  term().send_key(Key::ENTER);
  make_document_from_review(term());
  ASSERT_TRUE(term().wait_for_text(" Pet: a cat")) << term().screen_text();
  // An edit of the document just saved, as rev_qlo's E makes: kept beside it.
  save_as("", "the pet (edited)", false);  // the field shows its end
  term().send_text("m");
  ASSERT_TRUE(term().wait_exit());
  EXPECT_EQ(dir_.read("1.doc"), "Tenant: Ann Lee \r\n Date: May 1 \r\n");
  EXPECT_EQ(dir_.read("2.doc"), "Tenant: Ann Lee \r\n Date: May 1 \r\n Pet: a cat \r\n");
  EXPECT_EQ(lines_of(dir_.read("1.ans")).back(), "@3 = May 1");
  EXPECT_EQ(dir_.read("1.ans").find("a cat"), std::string::npos);
  EXPECT_NE(dir_.read("2.ans").find("#301 = yes\n@2 = a cat\n"), std::string::npos);
}

// Cancel in an edit: the document as it was, still saved.
TEST_F(Answers, ACancelledEditLeavesTheDocumentAsItWas) {
  write_package(dir_);
  start_pre_qlo();
  choose(2);
  answer("Text of the note", "Pay Bob");
  ASSERT_TRUE(term().wait_for_text_at(DOCUMENT_ROW, DOCUMENT_COL, "Note: Pay Bob"));
  save_as("Reminder");
  term().send_text("e");
  expect_answer_dialog("Text of the note", "Pay Bob");
  term().send_text(" now");
  term().send_bytes(std::string_view("\0", 1));  // Ctrl-2 cancels
  ASSERT_TRUE(term().wait_for_text_at(DOCUMENT_ROW, DOCUMENT_COL, "Note: Pay Bob "))
      << term().screen_text();
  term().send_text("s");
  ASSERT_TRUE(term().wait_for_text(ALREADY_SAVED)) << term().screen_text();
  ASSERT_TRUE(term().wait_for_gone(ALREADY_SAVED));
  term().send_text("m");
  ASSERT_TRUE(term().wait_exit());
  EXPECT_FALSE(dir_.exists("2.doc"));
  EXPECT_EQ(dir_.read("1.doc"), "Note: Pay Bob \r\n");
}

// rev_qlo: E on a saved document, one amount changed, F10, saved: a new
// entry whose text differs only in the amount's figures and words; the old
// document and its line stay as they were.
TEST_F(Answers, EditInRevQloChangesOnlyTheAmountAndSavesANewEntry) {
  save_sale("Sale to Bob");
  const std::string old_document = dir_.read("1.doc");
  const std::string old_register = dir_.read("rev_leg.sys");
  start_rev_qlo();
  open_saved(1);
  ASSERT_TRUE(term().wait_for([&] {
    return term().row_text(DOCUMENT_BOTTOM_BORDER).find(EDIT_HINT) != std::string::npos;
  })) << term().screen_text();
  term().send_text("e");
  expect_answer_dialog("Name of the seller", "Ann Lee");
  term().send_key(Key::ENTER);
  expect_answer_dialog("Price in dollars", "1,250.00");
  for (int i = 0; i < 8; ++i) term().send_key(Key::BACKSPACE);
  term().send_text("2,500.00");
  ASSERT_TRUE(term().wait_for_text_at(ANSWER_EDIT_ROW, ANSWER_COL, "2,500.00 "));
  term().send_key(Key::F10);
  make_document_from_review(term());
  ASSERT_TRUE(term().wait_for_text(" Price: 2,500.00")) << term().screen_text();
  save_as(" again", "Sale to Bob (edited)", false);
  back_to_list("Sale to Bob");  // back to the old document's viewer first
  EXPECT_TRUE(term().contains("Seller: Ann Lee"));
  back_to_list(REV_LIST_TITLE);
  EXPECT_TRUE(term().contains("Sale to Bob (edited) again"));
  quit_from_list();

  EXPECT_EQ(dir_.read("1.doc"), old_document);
  EXPECT_EQ(dir_.read("rev_leg.sys"), old_register + "2.doc Sale to Bob (edited) again\r\n");
  const std::vector<std::string> before = lines_of(old_document);
  const std::vector<std::string> after = lines_of(dir_.read("2.doc"));
  ASSERT_EQ(before.size(), after.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    const bool amount = before[i].starts_with(" Price:") || before[i].starts_with(" In words:");
    EXPECT_EQ(before[i] != after[i], amount) << before[i] << " / " << after[i];
  }
  EXPECT_EQ(after[2], " In words: two thousand five hundred & no/100 \r");
  EXPECT_NE(dir_.read("2.ans").find("\n!2 = 2,500.00\n"), std::string::npos);
}

// Replace: the edit takes a new number and the old document goes into
// deleted/ as Alt-D moves it, from where restore brings it back.
TEST_F(Answers, ReplacingTheEditedDocumentKeepsTheOldOneAmongTheDeleted) {
  save_sale("Sale to Bob");
  const std::string old_document = dir_.read("1.doc");
  const std::string old_answers = dir_.read("1.ans");
  start_rev_qlo();
  open_saved(1);
  term().send_text("e");
  expect_answer_dialog("Name of the seller", "Ann Lee");
  term().send_key(Key::F10);
  make_document_from_review(term());
  ASSERT_TRUE(term().wait_for_text(" Price: 1,250.00")) << term().screen_text();
  term().send_text("s");
  ASSERT_TRUE(term().wait_for_text(REPLACE_QUESTION)) << term().screen_text();
  term().send_key(Key::ENTER);
  ASSERT_TRUE(term().wait_for_text("Sale to Bob (edited)")) << term().screen_text();
  term().send_key(Key::ENTER);
  ASSERT_TRUE(term().wait_for_text("deleted documents as 1 (quillo restore 1)."))
      << term().screen_text();
  term().send_key(Key::ENTER);
  ASSERT_TRUE(term().wait_for_text("Page up/down")) << term().screen_text();
  term().send_key(Key::ESCAPE);  // the new document's viewer, then the list
  ASSERT_TRUE(term().wait_for_text(REV_LIST_TITLE)) << term().screen_text();
  ASSERT_TRUE(term().wait_for_text("Sale to Bob (edited)")) << term().screen_text();
  quit_from_list();
  EXPECT_EQ(dir_.read("rev_leg.sys"),
            "0.doc  How to work with saved documents\r\n2.doc  Sale to Bob (edited)\r\n");
  EXPECT_EQ(dir_.read("2.doc"), old_document);  // the same answers assemble the same document
  EXPECT_EQ(dir_.read("deleted/1.doc"), old_document);
  EXPECT_EQ(dir_.read("deleted/1.ans"), old_answers);
  EXPECT_EQ(dir_.read("deleted/1.line"), "1.doc Sale to Bob\r\n");
  EXPECT_FALSE(dir_.exists("1.doc"));
}

// Alt-D on the last document keeps it in deleted/; the next save takes its
// number and writes answers of its own.
TEST_F(Answers, AltDKeepsTheDocumentInDeletedAndTheReusedNumberGetsItsOwnAnswers) {
  save_sale("Sale to Bob");
  const std::string sale = dir_.read("1.doc");
  const std::string sale_answers = dir_.read("1.ans");
  start_rev_qlo();
  open_saved(1);
  term().send_alt('d');
  ASSERT_TRUE(term().wait_for_text("Kept among the deleted documents as 1."))
      << term().screen_text();
  term().send_key(Key::ENTER);
  ASSERT_TRUE(term().wait_for_text(REV_LIST_TITLE)) << term().screen_text();
  quit_from_list();
  EXPECT_EQ(dir_.read("rev_leg.sys"), "0.doc  How to work with saved documents\r\n");

  start_pre_qlo();
  choose(2);
  answer("Text of the note", "Pay Bob");
  ASSERT_TRUE(term().wait_for_text_at(DOCUMENT_ROW, DOCUMENT_COL, "Note: Pay Bob"));
  save_as("Reminder");
  term().send_text("m");
  ASSERT_TRUE(term().wait_exit());

  EXPECT_EQ(dir_.read("1.doc"), "Note: Pay Bob \r\n");
  EXPECT_EQ(dir_.read("1.ans").substr(dir_.read("1.ans").find("kind")),
            "kind = note.qst\n@1 = Pay Bob\n");
  EXPECT_EQ(dir_.read("deleted/1.doc"), sale);
  EXPECT_EQ(dir_.read("deleted/1.ans"), sale_answers);
  EXPECT_EQ(dir_.read("deleted/1.line"), "1.doc Sale to Bob\r\n");
}

// A questionnaire changed since the save: the message counts the answer
// that has no question any more, and the new question is asked empty.
TEST_F(Answers, EditAfterTheQuestionnaireChangedSaysHowManyAnswersAreNotReused) {
  save_sale("Sale to Bob");
  std::string changed(SALE_QUESTIONNAIRE);
  changed.replace(changed.find("!2 Price in dollars\n"), 20, "@5 Name of the buyer\n");
  write_dos(dir_, "sale.qst", changed);
  start_rev_qlo();
  open_saved(1);
  term().send_text("e");
  ASSERT_TRUE(term().wait_for_text("1 answer could not be reused:")) << term().screen_text();
  EXPECT_TRUE(term().contains("the questionnaire has changed since the save."));
  term().send_text(" ");
  expect_answer_dialog("Name of the seller", "Ann Lee");
  term().send_key(Key::ENTER);
  expect_answer_dialog("Name of the buyer", "");
  term().send_text("Bob Roe");
  term().send_key(Key::F10);
  make_document_from_review(term());
  ASSERT_TRUE(term().wait_for_text(" Colour: Blue")) << term().screen_text();
  EXPECT_TRUE(term().contains(" Ship to: 1 Main St"));
  save_as("", "Sale to Bob (edited)", false);
  term().send_text("m");
  ASSERT_TRUE(term().wait_exit());
  EXPECT_NE(dir_.read("2.ans").find("@1 = Ann Lee\n@5 = Bob Roe\n@3 = Blue\n"), std::string::npos)
      << dir_.read("2.ans");
  EXPECT_EQ(dir_.read("2.ans").find("!2"), std::string::npos);
}

// E where there is nothing to edit by: a message, and the viewer as it was.
TEST_F(Answers, EOnADocumentWithoutAnswersOrWithoutItsKindOnlySaysSo) {
  save_sale("Sale to Bob");
  dir_.write("2.doc", "Old text\r\n");
  dir_.write("rev_leg.sys", dir_.read("rev_leg.sys") + "2.doc Saved long ago\r\n");
  start_rev_qlo();
  open_saved(2);
  EXPECT_FALSE(term().contains(EDIT_HINT));
  term().send_text("e");
  ASSERT_TRUE(term().wait_for_text("This document was saved without its answers,"))
      << term().screen_text();
  term().send_text(" ");
  ASSERT_TRUE(term().wait_for_gone("saved without its answers")) << term().screen_text();
  back_to_list(REV_LIST_TITLE);

  write_dos(dir_, "pre_leg.sys", "guide.txt Guide to the test package\nnote.qst Short Note\n");
  open_saved(1);
  term().send_text("e");
  ASSERT_TRUE(term().wait_for_text("Its kind of document, sale.qst,")) << term().screen_text();
  term().send_text(" ");
  ASSERT_TRUE(term().wait_for_gone("Its kind of document")) << term().screen_text();
  EXPECT_TRUE(term().wait_for_text("Seller: Ann Lee")) << term().screen_text();
  quit();
  EXPECT_FALSE(dir_.exists("3.doc"));
}

// W in pre_qlo's viewer, named on its border beside E, tells for the top
// line its part and the answer that brought it; an edit renews it.
TEST_F(Answers, WTellsWhereTheTopLineCameFromInPreQlo) {
  write_long_sale_package();
  start_pre_qlo();
  walk_sale(term());
  ASSERT_TRUE(term().wait_for([&] {
    return term().row_text(DOCUMENT_BOTTOM_BORDER).find(WHY_HINT) != std::string::npos;
  })) << term().screen_text();
  expect_why_of_the_sale();

  // Without the warranty the top line after four downs is the shipping one.
  term().send_text("e");
  expect_answer_dialog("Name of the seller", "Ann Lee");
  term().send_key(Key::ENTER);
  term().send_key(Key::ENTER);
  pick(CHOICE_PROMPT_ROW, "Colour of the goods", 0);
  pick(YES_NO_PROMPT_ROW, "Include a warranty", 1);
  term().send_key(Key::F10);
  make_document_from_review(term());
  ASSERT_TRUE(term().wait_for_text_at(DOCUMENT_ROW, DOCUMENT_COL, "Seller: Ann Lee"));
  for (int i = 0; i < 4; ++i) term().send_key(Key::DOWN);
  expect_why(" Ship to: 1 Main St",
             {"Line 5 of the document comes from line 1 of part 103.arm.", "Answer: Shipped"});
}

// rev_qlo replays the saved answers for W; a kind changed since the save,
// or a document saved without answers, only says so.
TEST_F(Answers, WTellsWhereTheTopLineCameFromInRevQlo) {
  write_long_sale_package();
  start_pre_qlo();
  walk_sale(term());
  save_as("Sale to Bob");
  quit();
  dir_.write("2.doc", "Old text\r\n");
  dir_.write("rev_leg.sys", dir_.read("rev_leg.sys") + "2.doc Saved long ago\r\n");
  start_rev_qlo();
  open_saved(1);
  ASSERT_TRUE(term().wait_for([&] {
    return term().row_text(DOCUMENT_BOTTOM_BORDER).find(WHY_HINT) != std::string::npos;
  })) << term().screen_text();
  expect_why_of_the_sale();
  back_to_list(REV_LIST_TITLE);

  write_dos(dir_, "101.arm", " Warranty: two years\n");
  open_saved(1);
  expect_why("Seller: Ann Lee", {"Its kind of document has changed since the save,",
                                 "so where its lines came from is not known."});
  back_to_list(REV_LIST_TITLE);

  open_saved(2);
  EXPECT_FALSE(term().contains("W: Why this line"));
  expect_why("Old text", {"This document was saved without its answers,",
                          "so where its lines came from is not known."});
  quit();
}

}  // namespace
