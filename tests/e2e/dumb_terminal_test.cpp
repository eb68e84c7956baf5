// docmenu and pre_qlo on a terminal that cannot move the cursor: refused,
// and the refusal names the interview that needs no screen.
#include <gtest/gtest.h>

#include "tests/harness/terminal.h"

namespace {

TEST(DumbTerminal, TheRefusalNamesTheLineInterview) {
  harness::TempDir dir;
  dir.write("pre_leg.sys", harness::crlf("guide.txt Guide\nnote.qst Short Note\n"));
  dir.write("guide.txt", harness::crlf("A guide.\n"));
  dir.write("note.qst", harness::crlf("@1 Text of the note\n"));
  dir.write("rev_leg.sys", harness::crlf("0.doc How to work with saved documents\n"));
  for (const char* program : {QUILLO_DOCMENU, QUILLO_PRE_QLO}) {
    harness::Options o;
    o.argv = {program};
    o.env = {"QUILLO=" + dir.path() + "/./"};
    o.cwd = dir.path();
    o.term = "dumb";
    harness::Terminal t(o);
    ASSERT_TRUE(t.wait_exit()) << program << "\n" << t.screen_text();
    EXPECT_EQ(t.exit_code(), 2) << program;
    EXPECT_TRUE(t.contains("Without a screen: quillo interview KIND asks the questions line by line."))
        << program << "\n"
        << t.screen_text();
  }
}

}  // namespace
