// quillo check on the shipped package and on copies with one fault each,
// and the usage every subcommand shares.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/run_quillo.h"
#include "tests/harness/terminal.h"

namespace {

// The lines of a DOS file, from 1 (entry 0 stays empty).
std::vector<std::string> lines_of(const std::string& text) {
  // Entry 0 is a filler, so an index into the result is the line number a report prints.
  // "a\r\nb\r\n" gives {"", "a", "b"}: size() is 3, which is also the number a further line would
  // get.
  std::vector<std::string> lines{""};
  for (std::size_t at = 0; at < text.size();) {
    // A last line without "\r\n" is kept: find gives npos, substr cuts the oversized length down
    // to what is left, and at moves to text.size(), which ends the loop. A closing "\r\n" adds no
    // empty line.
    const std::size_t end = text.find("\r\n", at);
    lines.push_back(text.substr(at, end - at));
    at = end == std::string::npos ? text.size() : end + 2;
  }
  return lines;
}

// Undoes lines_of: starting at 1 leaves out the filler, and a last line that had no "\r\n" gains
// one.
std::string join_lines(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 1; i < lines.size(); ++i) text += lines[i] + "\r\n";
  return text;
}

// "quillo check: N kinds, " for the catalogue's kinds (all lines but the first).
std::string summary_start(const std::string& catalogue) {
  // size() counts the filler and the catalogue's first line besides the kinds, so 13 lines give a
  // size of 14 and "12 kinds". The text needs at least its first line, since the subtraction is
  // unsigned.
  return "quillo check: " + std::to_string(lines_of(catalogue).size() - 2) + " kinds, ";
}

TEST(QuilloCheck, TheShippedPackageHasNoFaultAndASummary) {
  harness::TempDir dir;
  copy_package(dir.path());
  const QuilloRun run = run_quillo({"check", dir.path()});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(run.out.starts_with(summary_start(dir.read("pre_leg.sys")))) << run.out;
  EXPECT_TRUE(run.out.ends_with(" paths walked, 0 faults\n")) << run.out;
}

// Each case puts one fault into a copy of the package by hand, into the
// first document kind's questionnaire or its first template part.
TEST(QuilloCheck, EachFaultPutInByHandIsReportedAtItsFileAndLine) {
  harness::TempDir probe;
  copy_package(probe.path());
  const std::vector<std::string> catalogue = lines_of(probe.read("pre_leg.sys"));
  const std::string kind = catalogue.at(2).substr(0, catalogue[2].find(' '));
  const std::vector<std::string> questions = lines_of(probe.read(kind));
  // The first line is the part switch of the first template part.
  ASSERT_TRUE(questions.at(1).starts_with('#')) << questions[1];
  const std::string part = questions[1].substr(1) + ".arm";
  const std::vector<std::string> part_lines = lines_of(probe.read(part));
  std::size_t first_option = 1;  // the line after the first choice question
  // Only the first word of a line is searched, so a slash in a question's wording does not count;
  // "@3/@/@ How is it repaid?" would stop the loop. If there is no choice question, at() throws
  // and ends the test instead of reading past the end.
  while (questions.at(first_option).substr(0, questions[first_option].find(' ')).find('/') ==
         std::string::npos)
    ++first_option;
  ++first_option;
  const std::string after_part = std::to_string(part_lines.size());
  const std::string after_kind = std::to_string(questions.size());

  // Empty lines mean that the file is removed, not rewritten.
  struct Case {
    std::string what;
    std::string file;  // changed; its new lines
    std::vector<std::string> lines;
    std::string report;  // expected at the start of a line of standard error
  };
  // Takes its lines by value, so part_lines and questions stay as shipped and no case carries
  // another's fault.
  const auto with = [](std::vector<std::string> lines, const std::string& line) {
    lines.push_back(line);
    return lines;
  };
  std::vector<std::string> long_option = questions;
  // The option is replaced, not inserted, so the question keeps its count of options and the later
  // lines keep their numbers.
  long_option[first_option] = std::string(80, 'x');
  const Case cases[] = {
      {"a missing template",
       part,
       {},
       kind + ":1: part " + questions[1].substr(1) + " has no template file " + part},
      {"an unasked answer", part, with(part_lines, "Signed before @49."),
       part + ":" + after_part + ": refers to @49, which the path never asks"},
      {"an unclosed #if", kind, with(questions, "#if " + questions[1].substr(1)),
       kind + ":" + after_kind + ": \"#if\" without \"#endif\""},
      {"a 67-character line", part, with(part_lines, std::string(67, '_')),
       part + ":" + after_part + ": 67 characters without a blank"},
      {"an option of 80 characters", kind, long_option,
       kind + ":" + std::to_string(first_option) + ": option text of 80 characters"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new copy for each case, or the faults of earlier cases would be reported too.
    harness::TempDir dir;
    const std::string package = copy_package(dir.path());
    if (c.lines.empty()) {
      std::filesystem::remove(package + c.file);
    } else {
      dir.write(c.file, join_lines(c.lines));
    }
    const QuilloRun run = run_quillo({"check", dir.path()});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find("quillo: " + package + c.report), std::string::npos) << run.err;
    // The summary is expected on standard output in spite of the fault. No case changes
    // pre_leg.sys, so its count of kinds still holds.
    EXPECT_TRUE(run.out.starts_with(summary_start(dir.read("pre_leg.sys")))) << run.out;
  }
}

TEST(QuilloUsage, HelpUnknownCommandsAndOptions) {
  struct Case {
    std::vector<std::string> args;
    int exit_code;
    const char* out;  // the start of standard output
    const char* err;  // held by standard error
  };
  // A misused command line ends with 2, where check ends with 1 for a fault in the package, so a
  // script can tell them apart.
  const Case cases[] = {
      {{"--help"}, 0, "Usage: quillo [COMMAND", ""},
      {{"check", "--help"}, 0, "Usage: quillo check [OPTION]... [DIR]", ""},
      {{"kinds", "-h"}, 0, "Usage: quillo kinds", ""},
      {{"--help"}, 0, "Usage: quillo [COMMAND", ""},
      {{"help"}, 0, "Usage: quillo [COMMAND", ""},
      {{"help", "assemble"}, 0, "Usage: quillo assemble [OPTION]... [KIND] --answers FILE", ""},
      {{"help", "frobnicate"}, 2, "", "quillo: unknown command 'frobnicate'\nTry 'quillo help'."},
      {{"--version"}, 0, "quillo (Quillo) ", ""},
      {{"frobnicate"}, 2, "", "quillo: unknown command 'frobnicate'"},
      {{"--frobnicate"}, 2, "", "quillo: unknown option '--frobnicate'"},
      {{"check", "--frobnicate"},
       2,
       "",
       "quillo: check: unknown option '--frobnicate'\nTry 'quillo help check'."},
      {{"check", "a", "b"}, 2, "", "quillo: check: extra operand 'b'"},
      {{"kinds", "--package"}, 2, "", "option '--package' needs a value"},
      {{"--package", "/nowhere"}, 2, "", "a command must follow --package DIR"},
      {{"--package"}, 2, "", "option '--package' needs a value"},
      {{"export", "1", "--paper", "legal"}, 2, "", "quillo: export: unknown paper 'legal'"},
      {{"assemble", "-a", "x.ans", "--format=rtf"}, 2, "", "unknown format 'rtf'"},
  };
  for (const Case& c : cases) {
    const QuilloRun run = run_quillo(c.args);
    SCOPED_TRACE(c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : ""));
    EXPECT_EQ(run.exit_code, c.exit_code);
    EXPECT_TRUE(run.out.starts_with(c.out)) << run.out;
    EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    // Some expected messages leave out their start, such as "option '--package' needs a value";
    // this makes sure that they too begin with the program's name.
    EXPECT_TRUE(run.err.empty() || run.err.starts_with("quillo: ")) << run.err;
  }
}

// Every help text as GNU tools lay theirs out: the options in a column, two
// blanks at least before their descriptions, within 80 columns; the
// version with its copyright and licence; where to report bugs.
TEST(QuilloUsage, HelpTextsKeepTheirColumnsAndSayWhereBugsGo) {
  // After the optional value the pattern asks for two blanks or more: "  -o, --output FILE  Text"
  // matches, but not with a single blank before "Text".
  const std::regex option_line("  (-[a-z], |    )--[a-z-]+( [A-Z]+)?  +[^ ].*");
  const QuilloRun usage = run_quillo({"--help"});
  EXPECT_NE(usage.out.find("\nReport bugs to: <"), std::string::npos) << usage.out;
  // The commands are read from the program's own help, so a new one is covered without a change
  // here. 10 is the length of "Commands:\n", and the list ends at the first empty line.
  std::istringstream commands(usage.out.substr(usage.out.find("Commands:\n") + 10));
  int checked = 0;
  for (std::string line; std::getline(commands, line) && !line.empty();) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    const QuilloRun help = run_quillo({"help", command});
    ASSERT_EQ(help.exit_code, 0) << command;
    EXPECT_EQ(help.out, run_quillo({command, "--help"}).out);
    EXPECT_NE(help.out.find("\nReport bugs to: <"), std::string::npos) << help.out;
    std::istringstream lines(help.out);
    for (std::string l; std::getline(lines, l);) {
      EXPECT_LE(l.size(), 80u) << l;
      if (l.starts_with("  -")) {
        EXPECT_TRUE(std::regex_match(l, option_line)) << command << ": " << l;
      }
    }
    ++checked;
  }
  // Guards against a list that ends early, when the loop would pass having checked little or
  // nothing.
  EXPECT_GE(checked, 9);
  const QuilloRun version = run_quillo({"--version"});
  EXPECT_NE(version.out.find("\nCopyright (C) "), std::string::npos) << version.out;
  EXPECT_NE(version.out.find("\nLicence MIT"), std::string::npos) << version.out;
}

TEST(QuilloCheck, ADirectoryThatIsNotThereIsSaidToBeMissing) {
  harness::TempDir dir;
  dir.write("file", "x");
  const std::pair<std::string, std::string> cases[] = {
      {"/no/such/dir", "quillo: /no/such/dir: no such directory\n"},
      {dir.path() + "/file", "quillo: " + dir.path() + "/file: not a directory\n"},
  };
  for (const auto& [named, said] : cases) {
    const QuilloRun run = run_quillo({"check", named});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.err, said);
    EXPECT_EQ(run.out, "");
  }
}

// pre_qlo takes any bare file name for a questionnaire, so the check does.
TEST(QuilloCheck, AQuestionnaireNamedOtherwiseIsWalkedAsAnyOther) {
  harness::TempDir dir;
  const std::string package = copy_package(dir.path());
  const QuilloRun shipped = run_quillo({"check", package});
  ASSERT_EQ(shipped.exit_code, 0) << shipped.err;
  std::filesystem::rename(package + "promnote.qst", package + "memo.que");
  std::string catalogue = dir.read("pre_leg.sys");
  // Four blanks fill the new name out to the 12 characters of the old one, so the rest of the
  // catalogue line stays in its column. The file and its entry must be renamed together, or the
  // catalogue would name a missing file.
  catalogue.replace(catalogue.find("promnote.qst"), 12, "memo.que    ");
  dir.write("pre_leg.sys", catalogue);
  const QuilloRun renamed = run_quillo({"check", package});
  EXPECT_EQ(renamed.exit_code, 0) << renamed.err;
  // Equal output means that the same numbers of kinds and paths were counted under the new name.
  EXPECT_EQ(renamed.out, shipped.out);
  // Its faults are found as a .qst's are.
  dir.write("memo.que", dir.read("memo.que") + "#if 100\r\n");
  const QuilloRun faulty = run_quillo({"check", package});
  EXPECT_EQ(faulty.exit_code, 1);
  EXPECT_NE(faulty.err.find("memo.que:"), std::string::npos) << faulty.err;
}

TEST(QuilloKinds, ListsTheCatalogueFromThePackageDirectory) {
  // The directory may be the next word, follow "=", or stand ahead of the command; all three must
  // reach the same catalogue.
  for (const std::vector<std::string>& how :
       {std::vector<std::string>{"kinds", "--package", QUILLO_PACKAGE_DIR},
        std::vector<std::string>{"kinds", "--package=" QUILLO_PACKAGE_DIR},
        std::vector<std::string>{"--package", QUILLO_PACKAGE_DIR, "kinds"}}) {
    const QuilloRun run = run_quillo(how);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_NE(run.out.find(" 1  promnote.qst  Promissory Note"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("12  travel.qst"), std::string::npos) << run.out;
  }
  const QuilloRun from_env = run_quillo({"kinds"}, {"QUILLO=" QUILLO_PACKAGE_DIR});
  EXPECT_NE(from_env.out.find("12  travel.qst"), std::string::npos) << from_env.err;
  // A directory without a catalogue is a failed run, 1, not a usage error, 2.
  harness::TempDir empty;
  const QuilloRun none = run_quillo({"kinds", "--package", empty.path()});
  EXPECT_EQ(none.exit_code, 1);
  EXPECT_NE(none.err.find("cannot read the catalogue"), std::string::npos) << none.err;
}

}  // namespace
