// quillo answers and quillo assemble over an answer file: the three formats,
// faults of the answers, and nothing written when there are any.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/cli/pdf_pages.h"
#include "tests/cli/run_quillo.h"
#include "tests/harness/terminal.h"

namespace {

const std::string STORY = QUILLO_STORIES_DIR "/billsale.ans";
const std::string EXPECTED = QUILLO_STORIES_DIR "/billsale.doc";

QuilloRun assemble(std::vector<std::string> more) {
  std::vector<std::string> args{"assemble", "--package", QUILLO_PACKAGE_DIR};
  args.insert(args.end(), more.begin(), more.end());
  return run_quillo(args);
}

TEST(QuilloAssemble, DocTextAndPdfOfOneAnswerFile) {
  harness::TempDir dir;
  const QuilloRun doc = assemble({"--answers", STORY});
  ASSERT_EQ(doc.exit_code, 0) << doc.err;
  EXPECT_EQ(doc.out, read_file(EXPECTED));
  const QuilloRun text = assemble({"--answers=" + STORY, "--format", "text"});
  EXPECT_EQ(text.out, without_cr(doc.out));

  const std::string pdf = dir.path() + "/doc.pdf";
  ASSERT_EQ(assemble({"billsale.qst", "-a", STORY, "--format=pdf", "-o", pdf}).exit_code, 0);
  EXPECT_TRUE(pdf_shows(pdf, text.out));
}

TEST(QuilloAssemble, FaultsOfTheAnswersAreReportedAndNothingIsWritten) {
  harness::TempDir dir;
  const std::string story = read_file(STORY);
  // The price's line moves whenever the story gains a question above it.
  const std::string price_at =
      ":" +
      std::to_string(1 + std::count(story.begin(), story.begin() + story.find("!10 = "), '\n')) +
      ": ";
  struct Case {
    std::string from, to;  // a line of the story changed
    std::string report;    // expected after "FILE:"
  };
  const Case cases[] = {
      {"@1 = Linda Chen", "@1 Linda Chen", ":7: \"=\" missing after @1"},
      {"!10 = 18,000.00", "!10 = 12.5", price_at + "!10 \"12.5\": not a dollar amount"},
      {"!10 = 18,000.00", "!10 = 12,00.00", price_at + "!10 \"12,00.00\": not a dollar amount"},
      {"!10 = 18,000.00", "!10 = 99999999999999999999999.00",
       price_at + "!10 \"99999999999999999999999.00\": not a dollar amount"},
      {"@1 = Linda Chen", "@1 = Linda Chen\n@1 = Linda Chan",
       ":8: @1 is given again, and no question asks it again"},
      {"@1 = Linda Chen", "@1 = Linda Chen\n@999 = stray",
       ":8: no question of the questionnaire has the key @999"},
      {"@1 = Linda Chen\n", "", ": no answer for @1 ("},
      {"#210/#212/#213/#211 = 1\n", "", ": no answer for #210/#212/#213/#211 ("},
  };
  for (const Case& c : cases) {
    std::string text = story;
    const std::size_t at = text.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at, c.from.size(), c.to);
    dir.write("a.ans", text);
    const std::string out = dir.path() + "/out.doc";
    const QuilloRun run = assemble({"--answers", dir.path() + "/a.ans", "-o", out});
    EXPECT_EQ(run.exit_code, 1) << c.to;
    EXPECT_NE(run.err.find("quillo: " + dir.path() + "/a.ans" + c.report), std::string::npos)
        << run.err;
    EXPECT_FALSE(dir.exists("out.doc"));
  }
  // With --allow-missing the unanswered name is empty, as an Enter leaves it.
  std::string text = story;
  text.erase(text.find("@1 = Linda Chen\n"), 16);
  dir.write("a.ans", text);
  const QuilloRun run = assemble({"--answers", dir.path() + "/a.ans", "--allow-missing"});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(run.out.find("between , of"), std::string::npos) << run.out.substr(0, 300);
  EXPECT_EQ(assemble({}).exit_code, 2);

  // No dollars are said as zero.
  text = story;
  text.replace(text.find("!10 = 18,000.00"), 15, "!10 = 0.50");
  dir.write("a.ans", text);
  const QuilloRun zero = assemble({"--answers", dir.path() + "/a.ans", "--format=text"});
  EXPECT_EQ(zero.exit_code, 0) << zero.err;
  EXPECT_NE(zero.out.find("is zero & 50/100"), std::string::npos) << zero.out.substr(0, 1500);
}

// '-' is standard input for the answers and standard output for -o.
TEST(QuilloAssemble, AnswersFromStandardInputAndTheDocumentToStandardOutput) {
  harness::TempDir dir;
  const QuilloRun piped =
      run_quillo({"assemble", "--package", QUILLO_PACKAGE_DIR, "-a", "-", "-o", "-"}, {}, STORY);
  ASSERT_EQ(piped.exit_code, 0) << piped.err;
  EXPECT_EQ(piped.out, read_file(EXPECTED));
  std::string story = read_file(STORY);
  story.replace(story.find("@1 = Linda Chen"), 15, "@1 Linda Chen");
  dir.write("bad.ans", story);
  const QuilloRun faulty = run_quillo({"assemble", "--package", QUILLO_PACKAGE_DIR, "--answers=-"},
                                      {}, dir.path() + "/bad.ans");
  EXPECT_EQ(faulty.exit_code, 1);
  EXPECT_EQ(faulty.err, "quillo: standard input:7: \"=\" missing after @1\n");
}

// A PDF on a terminal would be a screenful of binary: refused before any
// work, unless -o - insists.
// The number (from 1) of the first line of text that starts with `start`.
int line_starting(const std::string& text, const std::string& start) {
  const std::size_t at = text.starts_with(start) ? 0 : text.find("\n" + start);
  return at == std::string::npos
             ? 0
             : 1 + static_cast<int>(std::count(text.begin(), text.begin() + at + 1, '\n'));
}

// The lease story has a yes/no answered yes with an "#if" block on its part
// and a part choice; the question lines are found in the questionnaire, which
// moves them as it grows.
TEST(QuilloAssemble, ExplainGivesEachPartsQuestionAnswerAndLines) {
  const std::string story = QUILLO_STORIES_DIR "/lease.ans";
  const QuilloRun run = assemble({"--answers", story, "--explain"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const std::string qst = read_file(QUILLO_PACKAGE_DIR "/lease.qst");
  const auto at = [&](const std::string& start) {
    return "(questionnaire line " + std::to_string(line_starting(qst, start)) + ")";
  };
  const std::string reasons[] = {
      "Part 1: 400.arm\n  In every document of this kind " + at("#400") + ".\n",
      ": 401.arm\n  Question " + at("#401 ") + ": Was the home built before 1978?\n  Answer: Yes\n",
      ": 410.arm\n  Question " + at("#410/#411 ") +
          ": Is the lease for a fixed term or month to month?\n  Answer: A fixed term\n",
      ": 480.arm\n  In every document with part 401.arm " + at("#480") +
          ", which is there by:\n  Question " + at("#401 ") +
          ": Was the home built before 1978?\n  Answer: Yes\n",
  };
  std::size_t from = 0;
  for (const std::string& reason : reasons) {
    const std::size_t found = run.out.find(reason, from);
    ASSERT_NE(found, std::string::npos) << reason << "\n" << run.out;
    from = found + reason.size();
  }

  // Every line of the document once, in order, each under its part.
  std::string lines;
  for (std::size_t pos = 0, n = 1;
       (pos = run.out.find("\n  line " + std::to_string(n) + " (from line ", pos)) !=
       std::string::npos;
       ++n) {
    const std::size_t text = run.out.find("): ", pos) + 3;
    const std::size_t end = run.out.find('\n', text);
    lines += run.out.substr(text, end - text) + "\n";
    pos = end;
  }
  EXPECT_EQ(lines, without_cr(read_file(QUILLO_STORIES_DIR "/lease.doc")));

  const QuilloRun pdf = assemble({"--answers", story, "--explain", "--format", "pdf"});
  EXPECT_EQ(pdf.exit_code, 2);
  EXPECT_NE(pdf.err.find("--explain writes plain text"), std::string::npos) << pdf.err;
}

TEST(QuilloAssemble, APdfDocxOrOdtIsNotWrittenToATerminal) {
  struct Case {
    const char* format;
    const char* refusal;
    const char* content;  // what the file would show
  };
  for (const Case& c : {Case{"pdf", "a PDF", "%PDF"}, Case{"docx", "a DOCX", "[Content_Types]"},
                        Case{"odt", "an ODT", "mimetype"}}) {
    harness::Options o;
    o.argv = {QUILLO_PROGRAM, "assemble", "--package", QUILLO_PACKAGE_DIR,
              "-a",           STORY,      "--format",  c.format};
    harness::Terminal t(o);
    ASSERT_TRUE(t.wait_exit());
    EXPECT_EQ(t.exit_code(), 2);
    EXPECT_TRUE(t.contains(std::string("quillo: assemble: ") + c.refusal +
                           " is not written to a terminal"))
        << t.screen_text();
    EXPECT_FALSE(t.contains(c.content)) << c.format;
  }
}

TEST(QuilloAnswers, AKindByNumberByNameWithOrWithoutItsEndingOrByTheStartOfItsTitle) {
  const std::string promissory = "# Answers for Promissory Note (money lent";
  struct Case {
    std::string kind;
    int exit_code;
    std::string said;  // the start of standard output, or standard error
  };
  const Case cases[] = {
      {"1", 0, promissory},
      {"promnote.qst", 0, promissory},
      {"promnote", 0, promissory},
      {"Promissory", 0, promissory},
      {"promissory NOTE (", 0, promissory},
      {"Demand", 1,
       "quillo: 'Demand' starts the titles of 2 kinds: 7 (demand.qst) 13 (deposit.qst)"},
      {"Note", 1, "quillo: no document kind 'Note' in"},
      {"99", 1, "quillo: no document kind '99' in"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const QuilloRun run = run_quillo({"answers", c.kind, "--package", QUILLO_PACKAGE_DIR});
    EXPECT_EQ(run.exit_code, c.exit_code) << run.err;
    EXPECT_TRUE((c.exit_code == 0 ? run.out : run.err).starts_with(c.said)) << run.out << run.err;
  }
}

TEST(QuilloAnswers, TheTemplateListsEveryQuestionAndAssemblesAsItStands) {
  harness::TempDir dir;
  const QuilloRun run = run_quillo({"answers", "billsale.qst", "--package", QUILLO_PACKAGE_DIR});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(run.out.find("\nkind = billsale.qst\n"), std::string::npos);
  EXPECT_NE(run.out.find("\n@1 = \n"), std::string::npos);
  EXPECT_NE(run.out.find("\n# (asked only when #210/#212/#213/#211 = "), std::string::npos)
      << run.out;
  dir.write("t.ans", run.out);
  EXPECT_EQ(assemble({"--answers", dir.path() + "/t.ans"}).exit_code, 0);
  EXPECT_EQ(run_quillo({"answers", "nosuch.qst", "--package", QUILLO_PACKAGE_DIR}).exit_code, 1);
}

// An answer file is read only with its "kind = " line, by both commands that
// take one, so neither goes on to a kind of its own choosing.
TEST(QuilloAssemble, AnAnswerFileWithoutItsKindIsRefused) {
  harness::TempDir dir;
  std::string story = read_file(STORY);
  const std::string kind_line = "kind = billsale.qst\n";
  story.erase(story.find(kind_line), kind_line.size());
  dir.write("nokind.ans", story);
  const std::string answers = dir.path() + "/nokind.ans";
  for (const std::string command : {"assemble", "interview"}) {
    const QuilloRun refused =
        run_quillo({command, "--package", QUILLO_PACKAGE_DIR, "--answers", answers});
    EXPECT_EQ(refused.exit_code, 1) << command;
    EXPECT_EQ(refused.err, "quillo: " + answers + ": no \"kind = \" line names the questionnaire\n")
        << command;
    EXPECT_EQ(refused.out, "") << command;
  }
}

// A question's help lines stand under its prompt, as comments the answer
// file reads past.
TEST(QuilloAnswers, HelpLinesStandUnderTheirPrompt) {
  const QuilloRun run = run_quillo({"answers", "lease.qst", "--package", QUILLO_PACKAGE_DIR});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(run.out.find("# Monthly rent, in figures (e.g. 1,250.00)\n"
                         "# ? Needed.\n"
                         "# ? The rent for one month alone. Leave out the security\n"
                         "# ? deposit, late fees and any pet deposit: the lease asks\n"
                         "# ? for each of them separately.\n"
                         "#   an amount in figures, as 1,250.00\n!8 = \n"),
            std::string::npos)
      << run.out;
}

}  // namespace
