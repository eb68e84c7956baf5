// --help and --version of every installed program, and the launcher's
// refusal of what it does not know: answered on standard output without a
// screen, the terminal's modes untouched.
#include <gtest/gtest.h>

#include <string>

#include "tests/harness/terminal.h"

namespace {

using harness::Terminal;

// The launcher stands in the stage's bin directory, other programs in QUILLO_PROGRAMS_DIR below
// the stage. The macros must expand to string literals: adjacent literals are joined first, and
// program is then appended to the result.
std::string installed(const std::string& program) {
  return program == "quillo" ? QUILLO_STAGE "/bin/quillo" : QUILLO_STAGE "/" QUILLO_PROGRAMS_DIR "/" + program;
}

TEST(InstalledPrograms, HelpAndVersionPrintAndLeaveTheTerminalAlone) {
  struct Case {
    const char* program;
    const char* option;
    const char* first_line;
  };
  const Case cases[] = {
      {"quillo", "--help", "Usage: quillo [COMMAND [OPTION]... [ARGUMENT]...]"},
      {"quillo", "--version", "quillo (Quillo) 1.0.0"},
      {"docmenu", "--help", "Usage: docmenu [--help | --version]"},
      {"docmenu", "--version", "docmenu (Quillo) 1.0.0"},
      {"pre_qlo", "--help", "Usage: pre_qlo [SUBTITLE]"},
      {"pre_qlo", "--version", "pre_qlo (Quillo) 1.0.0"},
      {"rev_qlo", "--help", "Usage: rev_qlo [SUBTITLE]"},
      {"rev_qlo", "--version", "rev_qlo (Quillo) 1.0.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " " + c.option);
    harness::Options o;
    o.argv = {installed(c.program), c.option};
    Terminal t(o);
    // The exit code means something only once the program has ended. A failed ASSERT leaves the
    // whole test, so the cases after it are not run.
    ASSERT_TRUE(t.wait_exit());
    EXPECT_EQ(t.exit_code(), 0);
    // One character more than the expected line is compared, and it must be a blank. A first row
    // that goes on, such as one ending in 1.0.01, therefore fails.
    EXPECT_EQ(t.row_text(0).substr(0, std::string(c.first_line).size() + 1), std::string(c.first_line) + " ");
    EXPECT_TRUE(t.terminal_restored());
    EXPECT_FALSE(t.contains("Main Menu"));
  }
}

TEST(InstalledPrograms, TheLauncherRefusesWhatItDoesNotKnowWithCode2) {
  for (const char* arg : {"--frobnicate", "-x", "frobnicate"}) {
    SCOPED_TRACE(arg);
    harness::Options o;
    o.argv = {installed("quillo"), arg};
    Terminal t(o);
    ASSERT_TRUE(t.wait_exit());
    EXPECT_EQ(t.exit_code(), 2);
    // The refused word must come back in single quotes, so a general error text that does not name
    // it is not enough.
    EXPECT_TRUE(t.contains("'" + std::string(arg) + "'")) << t.screen_text();
    EXPECT_TRUE(t.contains("Try 'quillo help'"));
    EXPECT_TRUE(t.terminal_restored());
  }
}

}  // namespace
