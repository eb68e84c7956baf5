// Links and strange files planted in a shared package directory: rev_qlo
// never shows, prints or copies what a link points to, never waits on a
// FIFO and never reads a giant; each refusal names the file, and nothing of
// the user's is replaced by what could not be read.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/e2e/rev_qlo_fixture.h"

namespace rev_qlo_test {
namespace {

namespace fs = std::filesystem;
using harness::crlf;

class Planted : public RevQlo {
 protected:
  void SetUp() override {
    outside.write("secret", crlf("SECRET LINE\n"));
    write_documents(dir, 2);
  }
  void plant_link(const std::string& name) {
    fs::remove(dir.path() + "/" + name);
    fs::create_symlink(outside.path() + "/secret", dir.path() + "/" + name);
  }
  void dismiss(std::string_view message) {
    ASSERT_TRUE(term->wait_for_text(message)) << term->screen_text();
    term->send_text(" ");
    ASSERT_TRUE(term->wait_for_gone(message)) << term->screen_text();
  }
  harness::TempDir outside;
};

// A FIFO would hang the start itself (the clearing away of leftovers opens
// the register first).
TEST_F(Planted, ARegisterThatIsALinkOrAFifoIsRefusedByName) {
  plant_link("rev_leg.sys");
  term = std::make_unique<harness::Terminal>(options());
  ASSERT_TRUE(term->wait_exit());
  EXPECT_EQ(term->exit_code(), 1);
  EXPECT_TRUE(term->contains("rev_leg.sys: it is a symbolic lin")) << term->screen_text();
  EXPECT_TRUE(fs::is_symlink(dir.path() + "/rev_leg.sys"));
  EXPECT_EQ(outside.read("secret"), crlf("SECRET LINE\n"));

  fs::remove(dir.path() + "/rev_leg.sys");
  ASSERT_EQ(::mkfifo((dir.path() + "/rev_leg.sys").c_str(), 0600), 0);
  term = std::make_unique<harness::Terminal>(options());
  ASSERT_TRUE(term->wait_exit()) << "waiting on the FIFO";
  EXPECT_EQ(term->exit_code(), 1);
  EXPECT_TRUE(term->contains("rev_leg.sys: it is no plain file")) << term->screen_text();
}

TEST_F(Planted, ADocumentAndANotePadThatAreLinksAreNeitherShownNorPrintedNorReplaced) {
  plant_link("2.doc");
  plant_link("note.pad");
  start();
  open_entry(1, "Document 2");
  dismiss("2.doc: it is a symbolic link, never followed");
  EXPECT_FALSE(term->contains("SECRET"));
  term->send_text("p");
  ASSERT_TRUE(term->wait_for_text(PRINTER_QUESTION)) << term->screen_text();
  term->send_key(Key::ENTER);
  ASSERT_TRUE(term->wait_for_gone(PRINTER_QUESTION)) << term->screen_text();

  term->send_key(Key::F2);
  dismiss("note.pad could not be read:");
  ASSERT_TRUE(term->wait_for_text(PAD_TITLE));
  EXPECT_FALSE(term->contains("SECRET"));
  term->send_text("mine");
  expect_pad_line(0, "mine");
  term->send_key(Key::F2);
  ASSERT_TRUE(term->wait_for_gone(PAD_TITLE));
  term->send_text("m");
  dismiss("these notes are in note.pad.1.");
  ASSERT_TRUE(term->wait_exit());
  EXPECT_EQ(term->exit_code(), 0);

  EXPECT_EQ(dir.read("printed").find("SECRET"), std::string::npos) << dir.read("printed");
  EXPECT_TRUE(fs::is_symlink(dir.path() + "/note.pad"));
  EXPECT_EQ(dir.read("note.pad.1"), crlf("mine\n"));
  EXPECT_EQ(outside.read("secret"), crlf("SECRET LINE\n"));
}

// E reads the answers: a FIFO would freeze the screen, a sparse giant would
// end the program for want of memory and lose the note pad being written.
TEST_F(Planted, AnswersThatAreAFifoOrAGiantAreRefusedAtOnce) {
  const std::string answers = dir.path() + "/2.ans";
  ASSERT_EQ(::mkfifo(answers.c_str(), 0600), 0);
  start();
  open_entry(1, "Document 2");
  term->send_text("e");
  dismiss("2.ans: it is no plain file (a device or a pipe)");
  fs::remove(answers);
  dir.write("2.ans", "");
  ASSERT_EQ(::truncate(answers.c_str(), off_t{3} << 30), 0);
  term->send_text("e");
  dismiss("2.ans: it is larger than an answer file can be");
  EXPECT_TRUE(term->contains("Doc 2 line 01"));
  term->send_text("x");
  ASSERT_TRUE(term->wait_exit());
  EXPECT_EQ(term->exit_code(), 1);
}

}  // namespace
}  // namespace rev_qlo_test
