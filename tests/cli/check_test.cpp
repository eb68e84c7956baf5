// quillo check on the shipped package and on copies with one fault each,
// and the usage every subcommand shares.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/cli/run_quillo.h"
#include "tests/harness/terminal.h"

namespace {

TEST(QuilloCheck, TheShippedPackageHasNoFaultAndASummary) {
  const QuilloRun run = run_quillo({"check", QUILLO_PACKAGE_DIR});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(run.out.starts_with("quillo check: 12 kinds, ")) << run.out;
  EXPECT_NE(run.out.find(" paths walked, 0 faults\n"), std::string::npos) << run.out;
}

// Each case puts one fault into a copy of the package by hand.
TEST(QuilloCheck, EachFaultPutInByHandIsReportedAtItsFileAndLine) {
  struct Case {
    const char* what;
    const char* file;     // changed
    const char* append;   // appended to it; nullptr removes the file
    const char* report;   // expected at the start of a line of standard error
  };
  const std::string rule(67, '_');
  const std::string option(80, 'x');
  const Case cases[] = {
      {"a missing template", "100.arm", nullptr,
       "promnote.qst:1: part 100 has no template file 100.arm"},
      {"an unasked answer", "100.arm", "Signed before @49.\r\n",
       "100.arm:13: refers to @49, which the path never asks"},
      {"an unclosed #if", "promnote.qst", "#if 100\r\n",
       "promnote.qst:54: \"#if\" without \"#endif\""},
      {"a 67-character line", "100.arm", nullptr, "100.arm:13: 67 characters without a blank"},
      {"an option of 80 characters", "promnote.qst", nullptr,
       "promnote.qst:10: option text of 80 characters"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    harness::TempDir dir;
    const std::string package = copy_package(dir.path());
    const std::string path = package + c.file;
    std::string text = dir.read(c.file);
    if (std::string(c.what) == "a missing template") {
      std::remove(path.c_str());
    } else if (c.append != nullptr) {
      dir.write(c.file, text + c.append);
    } else if (std::string(c.what) == "a 67-character line") {
      dir.write(c.file, text + rule + "\r\n");
    } else {
      // Line 10 is the first option of the interest question.
      std::size_t at = 0;
      for (int line = 1; line < 10; ++line) at = text.find('\n', at) + 1;
      text.replace(at, text.find('\r', at) - at, option);
      dir.write(c.file, text);
    }
    const QuilloRun run = run_quillo({"check", dir.path()});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find(package + c.report), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("quillo check: 12 kinds"), std::string::npos) << run.out;
  }
}

TEST(QuilloUsage, HelpUnknownCommandsAndOptions) {
  struct Case {
    std::vector<std::string> args;
    int exit_code;
    const char* out;  // the start of standard output
    const char* err;  // held by standard error
  };
  const Case cases[] = {
      {{"--help"}, 0, "Usage: quillo [COMMAND", ""},
      {{"check", "--help"}, 0, "Usage: quillo check [OPTION]... [DIR]", ""},
      {{"kinds", "-h"}, 0, "Usage: quillo kinds", ""},
      {{"frobnicate"}, 2, "", "quillo: unknown command 'frobnicate'"},
      {{"--frobnicate"}, 2, "", "quillo: unknown option '--frobnicate'"},
      {{"check", "--frobnicate"}, 2, "", "quillo check: unknown option '--frobnicate'"},
      {{"check", "a", "b"}, 2, "", "quillo check: extra operand 'b'"},
      {{"kinds", "--package"}, 2, "", "option '--package' needs a value"},
  };
  for (const Case& c : cases) {
    const QuilloRun run = run_quillo(c.args);
    SCOPED_TRACE(c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : ""));
    EXPECT_EQ(run.exit_code, c.exit_code);
    EXPECT_TRUE(run.out.starts_with(c.out)) << run.out;
    EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
  }
}

TEST(QuilloKinds, ListsTheCatalogueFromThePackageDirectory) {
  for (const std::vector<std::string>& how :
       {std::vector<std::string>{"kinds", "--package", QUILLO_PACKAGE_DIR},
        std::vector<std::string>{"kinds", "--package=" QUILLO_PACKAGE_DIR}}) {
    const QuilloRun run = run_quillo(how);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_NE(run.out.find(" 1  promnote.qst  Promissory Note"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("12  travel.qst"), std::string::npos) << run.out;
  }
  const QuilloRun from_env = run_quillo({"kinds"}, {"QUILLO=" QUILLO_PACKAGE_DIR});
  EXPECT_NE(from_env.out.find("12  travel.qst"), std::string::npos) << from_env.err;
  harness::TempDir empty;
  const QuilloRun none = run_quillo({"kinds", "--package", empty.path()});
  EXPECT_EQ(none.exit_code, 1);
  EXPECT_NE(none.err.find("cannot read the catalogue"), std::string::npos) << none.err;
}

}  // namespace
