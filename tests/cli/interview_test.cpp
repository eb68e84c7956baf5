// quillo interview over lines of input: every golden story typed in reply by
// reply gives the story's document, and the commands, refusals and endings
// of the line interview as a script or a screen reader meets them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "charset/cp437.h"
#include "engine/answer_file.h"
#include "engine/scripted_dialogs.h"
#include "storage/file_read.h"
#include "tests/cli/run_quillo.h"
#include "tests/e2e/pre_qlo_fixture.h"
#include "tests/harness/terminal.h"

namespace {

using pre_qlo_test::write_dos;

// The lines a person types to give the story's answers: the engine walks the
// story with every dialog opening on its answer, and each dialog's answer
// in place becomes the line that gives it.
std::string typed_replies(const AnswerFile& story) {
  auto questionnaire = std::make_unique<LineTable>();
  const std::string path = std::string(QUILLO_PACKAGE_DIR) + "/" + story.kind;
  EXPECT_EQ(load_lines(path, *questionnaire, AUTHORED_FILE), 1) << path;
  auto tables = std::make_unique<InterviewTables>();
  InterviewAnswers answers{.kept = story.responses};
  ScriptedDialogsOver<SameReply> dialogs(SameReply{enter_in_place()}, true);
  run_interview(*questionnaire, *tables, dialogs, answers);
  EXPECT_EQ(tables->interview_active, 1) << story.kind;
  std::string lines;
  for (const AskedQuestion& q : dialogs.asked) {
    switch (q.kind) {
      case 'c':
        lines += std::to_string(q.chosen_in_place + 1);
        break;
      case 'y':
        lines += q.yes_in_place ? "y" : "n";
        break;
      default: {
        const std::string text = cp437_to_utf8(q.text_in_place);
        lines += (text.starts_with('/') ? "/" : "") + text;
      }
    }
    lines += '\n';
  }
  return lines;
}

QuilloRun interview(const harness::TempDir& dir, std::vector<std::string> args,
                    const std::string& replies, const std::vector<std::string>& env = {}) {
  dir.write("replies.txt", replies);
  args.insert(args.begin(), "interview");
  return run_quillo(args, env, dir.path() + "/replies.txt");
}

TEST(QuilloInterview, EveryStoryTypedLineByLineGivesItsDocument) {
  harness::TempDir dir;
  int stories = 0;
  for (const auto& entry : std::filesystem::directory_iterator(QUILLO_STORIES_DIR)) {
    if (entry.path().extension() != ".ans") continue;
    ++stories;
    const AnswerFileRead story = read_answer_file(entry.path(), NAMED_ANSWER_FILE);
    ASSERT_TRUE(story.ok()) << story.error;
    const std::string kind = story.answers.kind.substr(0, story.answers.kind.find('.'));
    const QuilloRun run =
        interview(dir, {kind, "--package", QUILLO_PACKAGE_DIR}, typed_replies(story.answers));
    ASSERT_EQ(run.exit_code, 0) << entry.path() << "\n" << run.err;
    std::string expected = entry.path();
    expected.replace(expected.size() - 4, 4, ".doc");
    EXPECT_EQ(run.out, read_file(expected)) << entry.path();
  }
  EXPECT_GT(stories, 0);
}

// A loan: an amount, a choice whose last option is typed, and a yes/no
// question that adds a part.
void write_loan(const harness::TempDir& dir) {
  write_dos(dir, "pre_leg.sys", "guide.txt Guide\nloan.qst Loan Agreement\n");
  write_dos(dir, "guide.txt", "A guide.\n");
  write_dos(dir, "loan.qst",
            "#100\n@1 Name of the borrower\n!2 Amount lent\n? In figures: dollars and cents.\n"
            "? Write no words.\n"
            "@3/@/@ How is it repaid?\nIn one sum\nIn monthly parts\nAnother way\n"
            "#101 Add the standard terms\n");
  write_dos(dir, "100.arm", "Borrower: @1\n Sum: $@2 (!2 Dollars)\n Repaid: @3\n");
  write_dos(dir, "101.arm", " Standard terms apply.\n");
  write_dos(dir, "rev_leg.sys", "0.doc How to work with saved documents\n");
}

std::vector<std::string> loan_args(const harness::TempDir& dir, std::vector<std::string> more) {
  std::vector<std::string> args{"loan", "--package", dir.path(), "--format", "text"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST(QuilloInterview, CommandsRefusalsAndTheDocumentAtTheEnd) {
  harness::TempDir dir;
  write_loan(dir);
  // Back at the first question stays there; help (the question's own, when it
  // has some) and the list answer and ask again; refused amounts are
  // explained and asked again; Back from the amount keeps the name in place;
  // the last option asks for the text.
  const QuilloRun run = interview(dir, loan_args(dir, {}),
                                  "/b\n/h\nAnn Lee\n/h\n12,50\n/a\n/b\n\n1,250.5\n/x\n1,250.00\n"
                                  "4\n3\n/b\n3\nIn kind\nno\n",
                                  {"TERM=dumb"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out,
            "Borrower: Ann Lee \n Sum: $1,250.00 ( one thousand two hundred fifty & no/100 "
            "Dollars)\n Repaid: In kind \n");
  const std::string& talk = run.err;
  for (const char* said : {
           "Loan Agreement\nName of the borrower\nAnswer: /b\nThis is the first question",
           "Answer: /h\nThere is no help for this question.\nType the answer",
           "Amount: 12,50\nA comma comes before each group of three digits. Type an amount such as "
           "1,250.00.\nAmount: ",
           "Amount lent\n(/h shows help on this question)\nAmount: /h\nHelp:\n  In figures: dollars "
           "and cents.\n  Write no words.\nType the answer",
           "Amount: /a\nAnswers so far:\n  Name of the borrower: Ann Lee\nAmount: /b\n",
           "Name of the borrower\nAnswer [Ann Lee]: \n",
           "Amount: 1,250.5\nThe cents are two digits after the period.",
           "Amount: /x\nNo such command.",
           "Amount: 1,250.00\nIn words: one thousand two hundred fifty & no/100 Dollars\n",
           "  1. In one sum\n  2. In monthly parts\n  3. Another way\nNumber [1]: 4\n"
           "Type the number of an option, 1 to 3.\n",
           "How is it repaid?\nAnswer: /b\n\nLoan Agreement\nHow is it repaid?\n  1. In one sum",
           "Add the standard terms\nYes or no [yes]: no\n",
       })
    EXPECT_NE(talk.find(said), std::string::npos) << said << "\n---\n" << talk;
  EXPECT_EQ(talk.find('\x1b'), std::string::npos);
}

// On a terminal that cannot move the cursor, as a person at a dumb terminal
// or a screen reader meets it: the terminal echoes what is typed, so the
// replies are not written again, and each question follows the last line.
// An amount typed with "$" is kept as the dialog keeps it, without.
TEST(QuilloInterview, OnADumbTerminal) {
  harness::TempDir dir;
  write_loan(dir);
  harness::Options o;
  o.argv = {QUILLO_PROGRAM, "interview", "loan",          "--package", dir.path(),
            "-o",           dir.path() + "/loan.txt", "--format",  "text"};
  o.term = "dumb";
  harness::Terminal t(o);
  for (const auto& [asked, reply] : {std::pair{"Answer: ", "Ann Lee"},
                                     std::pair{"Amount: ", " $1,250.00"}, std::pair{"Number [1]: ", "2"},
                                     std::pair{"Yes or no [yes]: ", "n"}}) {
    ASSERT_TRUE(t.wait_for_text(asked)) << t.screen_text();
    t.send_text(reply);
    t.send_key(harness::Key::ENTER);
    ASSERT_TRUE(t.wait_for_text(std::string(asked) + reply)) << t.screen_text();
  }
  ASSERT_TRUE(t.wait_exit()) << t.screen_text();
  EXPECT_EQ(t.exit_code(), 0);
  std::string screen;
  for (int row = 0; row < t.rows(); ++row) {
    const std::string line = t.row_text(row);
    screen += line.substr(0, line.find_last_not_of(' ') + 1) + "\n";
  }
  EXPECT_NE(screen.find("Answer: Ann Lee\n\nLoan Agreement\nAmount lent"), std::string::npos)
      << screen;
  EXPECT_EQ(screen.find("Ann Lee\nAnn Lee"), std::string::npos) << screen;
  EXPECT_EQ(dir.read("loan.txt"),
            "Borrower: Ann Lee \n Sum: $1,250.00 ( one thousand two hundred fifty & no/100 "
            "Dollars)\n Repaid: In monthly parts \n");
}

TEST(QuilloInterview, QuitAndEndOfInputWriteNothing) {
  harness::TempDir dir;
  write_loan(dir);
  struct Case {
    std::string replies;
    std::string said;
    std::string talk{};  // in the conversation
  };
  const Case cases[] = {
      {"/q\n", "quillo: interview: quit; nothing was written\n"},
      // Once an answer is given, quitting asks first; no goes back to the
      // question.
      {"Ann Lee\n/q\n\n/q\nyes\n", "quillo: interview: quit; nothing was written\n",
       "Amount: /q\nDiscard the answers given so far? Yes or no [no]: \nAmount: /q\n"
       "Discard the answers given so far? Yes or no [no]: yes\n"},
      {"Ann Lee\n/q\n", "the input ended"},
      {"Ann Lee\n",
       "quillo: interview: the input ended before the last answer; nothing was written\n"},
      {"", "the input ended"},
  };
  for (const Case& c : cases) {
    const QuilloRun run = interview(dir,
                                    loan_args(dir, {"-o", dir.path() + "/out.txt", "--answers-out",
                                                    dir.path() + "/a.ans", "--save", "Loan"}),
                                    c.replies);
    EXPECT_EQ(run.exit_code, 1) << c.replies;
    EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    EXPECT_NE(run.out.find(c.talk), std::string::npos) << run.out;
    EXPECT_FALSE(dir.exists("out.txt"));
    EXPECT_FALSE(dir.exists("a.ans"));
    EXPECT_FALSE(dir.exists("1.doc"));
  }
}

TEST(QuilloInterview, AnswersInPlaceFromAFileAndWrittenOut) {
  harness::TempDir dir;
  write_loan(dir);
  dir.write("given.ans",
            "kind = loan.qst\n@1 = Ann Lee\n!2 = 99\n@3 = In monthly parts\n#101 = no\n");
  // The kind comes from the file; Enter keeps each answer but the amount's.
  const QuilloRun run =
      interview(dir,
                {"--package", dir.path(), "--answers", dir.path() + "/given.ans", "--answers-out",
                 dir.path() + "/out.ans", "-o", dir.path() + "/out.txt", "--format", "text"},
                "\n500\n\n\n");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(run.out.find("Amount [99]: 500\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Number [2]: \n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Yes or no [no]: \n"), std::string::npos) << run.out;
  EXPECT_EQ(dir.read("out.txt"),
            "Borrower: Ann Lee \n Sum: $500 ( five hundred & no/100 Dollars) \n Repaid: In monthly "
            "parts \n");
  const QuilloRun again = run_quillo({"assemble", "--package", dir.path(), "--answers",
                                      dir.path() + "/out.ans", "--format", "text"});
  EXPECT_EQ(again.out, dir.read("out.txt"));
  // A word processor's document, as assemble writes it over the same answers.
  for (const char* format : {"docx", "odt"}) {
    const std::vector<std::string> given{"--package", dir.path(), "--answers",
                                         dir.path() + "/out.ans", "--format", format, "-o", "-"};
    const QuilloRun typed = interview(dir, given, "/r\n");
    ASSERT_EQ(typed.exit_code, 0) << typed.err;
    std::vector<std::string> assemble{"assemble"};
    assemble.insert(assemble.end(), given.begin(), given.end());
    EXPECT_EQ(typed.out, run_quillo(assemble).out) << format;
  }
  // /r keeps every answer given from there on.
  const QuilloRun rest = interview(
      dir, {"--package", dir.path(), "--answers", dir.path() + "/given.ans", "--format", "text"},
      "/r\n");
  ASSERT_EQ(rest.exit_code, 0) << rest.err;
  EXPECT_NE(rest.out.find("Sum: $99 ( ninety nine"), std::string::npos) << rest.out;
}

TEST(QuilloInterview, UsageIsCheckedBeforeAnyQuestion) {
  harness::TempDir dir;
  write_loan(dir);
  for (const std::vector<std::string>& args : {
           std::vector<std::string>{"--package", dir.path()},
           loan_args(dir, {"--answers", "-"}),
           loan_args(dir, {"--save", "..."}),
           loan_args(dir, {"--save", std::string(71, 'x')}),
           loan_args(dir, {"--format", "odd"}),
       }) {
    const QuilloRun run = interview(dir, args, "Ann Lee\n");
    EXPECT_EQ(run.exit_code, 2) << args.back() << run.err;
    EXPECT_EQ(run.err.find("Name of the borrower"), std::string::npos) << run.err;
  }
}

}  // namespace
