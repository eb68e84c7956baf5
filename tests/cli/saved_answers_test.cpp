// A document saved in pre_qlo keeps its answers in n.ans, and quillo
// assemble over them gives the saved document again: the same bytes, the
// same lines as UTF-8 text, and a PDF of its printed pages. quillo interview
// --save saves the same files.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/cli/pdf_pages.h"
#include "tests/cli/run_quillo.h"
#include "tests/e2e/pre_qlo_fixture.h"
#include "tests/harness/terminal.h"

namespace {

using harness::Key;
using harness::Terminal;
using namespace pre_qlo_test;

// A loan of two printed pages: the terms run on past the first 55 lines.
void write_loan_package(const harness::TempDir& dir) {
  write_dos(dir, "pre_leg.sys", "guide.txt Guide\nloan.qst Loan Agreement\n");
  write_dos(dir, "guide.txt", "A guide.\n");
  write_dos(dir, "loan.qst",
            "#100\n@1 Name of the borrower\n!2 Amount lent\n#101 Add the standard terms\n");
  write_dos(dir, "100.arm", "/* parties\nBorrower: @1\n Sum: $@2 (!2 Dollars)\n");
  std::string terms = "/* terms\n";
  for (int n = 1; n <= 60; ++n)
    terms += " " + std::to_string(n) + ". Term number " + std::to_string(n) + " applies.\n";
  write_dos(dir, "101.arm", terms);
  write_dos(dir, "rev_leg.sys", "0.doc How to work with saved documents\n");
}

TEST(SavedAnswers, AssembleOverTheSavedAnswersGivesTheSavedDocument) {
  harness::TempDir dir;
  write_loan_package(dir);
  Terminal t(options(dir));
  ASSERT_TRUE(t.wait_for_text("Loan Agreement")) << t.screen_text();
  t.send_key(Key::DOWN);
  t.send_key(Key::ENTER);
  for (const auto& [prompt, text] :
       {std::pair{"Name of the borrower", "Ann Lee"}, std::pair{"Amount lent", "1,250.00"}}) {
    ASSERT_TRUE(t.wait_for_text_at(ANSWER_PROMPT_ROW, ANSWER_COL, prompt)) << t.screen_text();
    t.send_text(text);
    ASSERT_TRUE(t.wait_for_text_at(ANSWER_EDIT_ROW, ANSWER_COL, text)) << t.screen_text();
    t.send_key(Key::ENTER);
  }
  ASSERT_TRUE(t.wait_for_text_at(YES_NO_PROMPT_ROW, QUESTION_TEXT_COL, "Add the standard terms"));
  t.send_key(Key::ENTER);
  ASSERT_TRUE(t.wait_for_text_at(DOCUMENT_ROW, DOCUMENT_COL, "Borrower: Ann Lee"))
      << t.screen_text();
  t.send_text("s");
  ASSERT_TRUE(t.wait_for_text("Enter document description:")) << t.screen_text();
  t.send_text("Loan to Ann Lee");
  ASSERT_TRUE(t.wait_for_text("Loan to Ann Lee"));
  t.send_key(Key::ENTER);
  ASSERT_TRUE(t.wait_for_text("Page up/down")) << t.screen_text();
  t.send_text("m");
  ASSERT_TRUE(t.wait_exit());

  const std::string saved = dir.read("1.doc");
  ASSERT_TRUE(dir.exists("1.ans")) << dir.read("rev_leg.sys");

  // The same answers typed to quillo interview in another copy of the
  // package save the same register line, n.doc and n.ans.
  harness::TempDir typed;
  write_loan_package(typed);
  typed.write("replies.txt", "Ann Lee\n1,250.00\n\n");
  const QuilloRun line =
      run_quillo({"interview", "loan", "--package", typed.path(), "--save", "Loan to Ann Lee"}, {},
                 typed.path() + "/replies.txt");
  ASSERT_EQ(line.exit_code, 0) << line.err;
  EXPECT_TRUE(line.out.ends_with("Yes or no [yes]: \nSaved as 1.doc.\n")) << line.out;
  for (const char* file : {"1.doc", "1.ans", "rev_leg.sys"})
    EXPECT_EQ(typed.read(file), dir.read(file)) << file;
  const auto assemble = [&](const std::vector<std::string>& more) {
    std::vector<std::string> args{"assemble", "--package", dir.path(), "--answers",
                                  dir.path() + "/1.ans"};
    args.insert(args.end(), more.begin(), more.end());
    return run_quillo(args);
  };
  const QuilloRun doc = assemble({"--format", "doc"});
  EXPECT_EQ(doc.exit_code, 0) << doc.err;
  EXPECT_EQ(doc.out, saved);
  const QuilloRun text = assemble({"--format", "text"});
  EXPECT_EQ(text.out, without_cr(saved));
  const std::string pdf = dir.path() + "/1.pdf";
  ASSERT_EQ(assemble({"--format", "pdf", "-o", pdf}).exit_code, 0);
  EXPECT_TRUE(pdf_shows(pdf, text.out));
  EXPECT_NE(
      run_quillo({"list", "--package", dir.path()}).out.find("   1  answers  Loan to Ann Lee"),
      std::string::npos);

  // Deleted in rev_qlo, listed and restored by quillo, it assembles again; the
  // rewrite of the deletion gave the other lines two blanks.
  harness::Options review;
  review.argv = {QUILLO_REV_QLO};
  review.env = {"QUILLO=" + quillo_prefix(dir)};
  review.cwd = dir.path();
  Terminal r(review);
  ASSERT_TRUE(r.wait_for_text("Loan to Ann Lee")) << r.screen_text();
  ASSERT_TRUE(r.wait_quiet());
  r.send_key(Key::DOWN);
  r.send_key(Key::ENTER);
  ASSERT_TRUE(r.wait_for_text("Borrower: Ann Lee")) << r.screen_text();
  r.send_alt('d');
  ASSERT_TRUE(r.wait_for_text("quillo restore 1")) << r.screen_text();
  r.send_key(Key::ENTER);
  ASSERT_TRUE(r.wait_for_gone("Borrower: Ann Lee")) << r.screen_text();
  ASSERT_TRUE(r.wait_for_gone("Loan to Ann Lee")) << r.screen_text();
  r.send_key(Key::ESCAPE);
  ASSERT_TRUE(r.wait_exit());
  ASSERT_FALSE(dir.exists("1.doc"));
  EXPECT_EQ(run_quillo({"deleted", "--package", dir.path()}).out,
            "   1  answers  Loan to Ann Lee\n");
  const QuilloRun restored = run_quillo({"restore", "1", "--package", dir.path()});
  EXPECT_EQ(restored.exit_code, 0) << restored.err;
  EXPECT_EQ(dir.read("1.doc"), saved);
  EXPECT_EQ(assemble({}).out, saved);
  EXPECT_EQ(dir.read("rev_leg.sys"),
            "0.doc  How to work with saved documents\r\n1.doc Loan to Ann Lee\r\n");
}

}  // namespace
