// A small package for driving pre_qlo in the terminal: a catalogue of a guide
// and two document kinds whose questionnaires use every question kind, laid
// into a temporary QUILLO directory, and the screen places of the dialogs.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "tests/e2e/package_dir.h"
#include "tests/harness/terminal.h"

namespace pre_qlo_test {

// LF text written as a DOS file: every line ends in CR LF.
inline void write_dos(const harness::TempDir& dir, std::string_view name, std::string_view text) {
  dir.write(name, harness::crlf(text));
}

// The guide (entry 0) of n lines "Line 01" ... for the scrolling cases.
inline std::string numbered_lines(int n) { return e2e::numbered("Line ", n); }

// The bill of sale walks every question kind: a part switch, a text, an
// amount, a choice with a continuation line and a typed last option, a
// yes/no, a part choice with an empty last piece, and an "#if" follow-up;
// the address has a line of help, last so that no question's line moves.
inline constexpr std::string_view SALE_QUESTIONNAIRE =
    "#100\n"
    "@1 Name of the seller\n"
    "!2 Price in dollars\n"
    "@3/@/@ Colour of the goods\n"
    "Red\n"
    "Blue\n"
    " a deep shade of it\n"
    "Other colour (type it in)\n"
    "#101 Include a warranty\n"
    "#102/#103/ How are the goods delivered\n"
    "Picked up\n"
    "Shipped\n"
    "Not at all\n"
    "#if 103\n"
    "@4 Shipping address\n"
    "? Street, city, state and ZIP code.\n"
    "#endif\n";

inline void write_package(const harness::TempDir& dir, int guide_lines = 5) {
  write_dos(dir, "pre_leg.sys",
            "guide.txt Guide to the test package\n"
            "sale.qst Bill of Sale\n"
            "note.qst Short Note\n"
            "wide.qst Too Many Options\n");
  write_dos(dir, "guide.txt", numbered_lines(guide_lines));
  write_dos(dir, "sale.qst", SALE_QUESTIONNAIRE);
  write_dos(dir, "100.arm", "Seller: @1\n Price: @2\n In words:!2\n Colour: @3\n");
  write_dos(dir, "101.arm", " Warranty: one year\n");
  write_dos(dir, "102.arm", " Delivery: picked up\n");
  write_dos(dir, "103.arm", " Ship to: @4\n");
  write_dos(dir, "note.qst", "@1 Text of the note\n#200\n");
  write_dos(dir, "200.arm", "Note: @1\n");
  // Six options put the buttons below the question window.
  write_dos(dir, "wide.qst", "@1/@/@/@/@/@ Pick one\nA\nB\nC\nD\nE\nF\n");
  write_dos(dir, "rev_leg.sys", "0.doc How to work with saved documents\n");
}

// The package as it ships, laid into the directory.
inline void copy_shipped_package(const harness::TempDir& dir) {
  for (const auto& e : std::filesystem::directory_iterator(QUILLO_PACKAGE_DIR)) {
    if (e.is_regular_file())
      std::filesystem::copy_file(e.path(), std::filesystem::path(dir.path()) / e.path().filename());
  }
}

// QUILLO for the directory.
inline std::string quillo_prefix(const harness::TempDir& dir) { return e2e::quillo_dir(dir.path()); }

inline harness::Options options(const harness::TempDir& dir) {
  harness::Options o;
  o.argv = {QUILLO_PRE_QLO};
  o.env = {"QUILLO=" + quillo_prefix(dir)};
  o.cwd = dir.path();
  return o;
}

// Screen places: the question window's interior starts at row 4, column 1;
// the document window's at row 5, column 2, its lines from column 4.
inline constexpr int ANSWER_PROMPT_ROW = 11;
inline constexpr int ANSWER_EDIT_ROW = 13;
inline constexpr int ANSWER_COL = 17;
inline constexpr int CHOICE_PROMPT_ROW = 7;
inline constexpr int YES_NO_PROMPT_ROW = 8;
inline constexpr int QUESTION_TEXT_COL = 7;
inline constexpr int BUTTON_COL_CONTINUE = 21;
inline constexpr int DOCUMENT_ROW = 5;
inline constexpr int DOCUMENT_COL = 6;

inline constexpr std::string_view LIST_TITLE = "<< Create New Document >>";

// Keys through pre_qlo's catalogue and dialogs, as a user presses them.
// The bar starts on the guide; Down moves it to the document kinds.
inline void choose(harness::Terminal& t, int entry) {
  for (int i = 0; i < entry; ++i) t.send_key(harness::Key::DOWN);
  t.send_key(harness::Key::ENTER);
}
inline void answer(harness::Terminal& t, std::string_view prompt, std::string_view text) {
  ASSERT_TRUE(t.wait_for_text_at(ANSWER_PROMPT_ROW, ANSWER_COL, prompt)) << t.screen_text();
  t.send_text(text);
  ASSERT_TRUE(t.wait_for_text_at(ANSWER_EDIT_ROW, ANSWER_COL, text)) << t.screen_text();
  t.send_key(harness::Key::ENTER);
}
inline void pick(harness::Terminal& t, int row, std::string_view prompt, int downs) {
  ASSERT_TRUE(t.wait_for_text_at(row, QUESTION_TEXT_COL, prompt)) << t.screen_text();
  for (int i = 0; i < downs; ++i) t.send_key(harness::Key::DOWN);
  t.send_key(harness::Key::ENTER);
}
// The bill of sale: seller, price, colour (Blue), warranty (Yes), shipped,
// address; ends with the document shown.
inline void walk_sale(harness::Terminal& t) {
  choose(t, 1);
  answer(t, "Name of the seller", "Ann Lee");
  answer(t, "Price in dollars", "1,250.00");
  pick(t, CHOICE_PROMPT_ROW, "Colour of the goods", 1);
  pick(t, YES_NO_PROMPT_ROW, "Include a warranty", 0);
  pick(t, CHOICE_PROMPT_ROW, "How are the goods delivered", 1);
  answer(t, "Shipping address", "1 Main St");
  ASSERT_TRUE(t.wait_for_text_at(DOCUMENT_ROW, DOCUMENT_COL, "Seller: Ann Lee")) << t.screen_text();
}
inline constexpr std::string_view ALREADY_SAVED = "This document has already been saved! ";

inline constexpr std::string_view REVIEW_TITLE = "<< Review of the Answers >>";
// The review that ends an edit, a continued draft and an interview that went
// back: every answer is given, so its legend offers the document, and F10
// makes it.
inline void make_document_from_review(harness::Terminal& t) {
  ASSERT_TRUE(t.wait_for_text(REVIEW_TITLE)) << t.screen_text();
  ASSERT_TRUE(t.wait_for_text("Make document")) << t.screen_text();
  t.send_key(harness::Key::F10);
  ASSERT_TRUE(t.wait_for_gone(REVIEW_TITLE)) << t.screen_text();
}

}  // namespace pre_qlo_test
