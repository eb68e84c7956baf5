// Links planted in a shared package directory: rev_qlo's deletion and the
// note pad's write-back replace a link with a file of their own and never
// write to the file it points to.
#include <filesystem>
#include <string>

#include "tests/e2e/rev_qlo_fixture.h"

namespace rev_qlo_test {
namespace {

using harness::crlf;

TEST_F(RevQlo, LinksPlantedAsTheRegisterAndTheNotePadAreReplacedNotFollowed) {
  namespace fs = std::filesystem;
  harness::TempDir outside;
  outside.write("register", crlf("1.doc Document 1\n2.doc Document 2\n"));
  outside.write("notes", crlf("theirs\n"));
  write_documents(dir, 2);
  fs::remove(dir.path() + "/rev_leg.sys");
  fs::create_symlink(outside.path() + "/register", dir.path() + "/rev_leg.sys");
  fs::create_symlink(outside.path() + "/notes", dir.path() + "/note.pad");
  start();
  open_entry(1, "Document 2");
  term->send_key(Key::f2);
  ASSERT_TRUE(term->wait_for_text(pad_title));
  term->send_text("!");
  expect_pad_line(0, "theirs!");
  term->send_key(Key::f2);
  ASSERT_TRUE(term->wait_for_gone(pad_title));
  term->send_alt('d');
  expect_list();
  ASSERT_TRUE(term->wait_for_gone("Document 2"));
  term->send_key(Key::escape);
  ASSERT_TRUE(term->wait_exit());
  EXPECT_EQ(term->exit_code(), 0);

  EXPECT_EQ(outside.read("register"), crlf("1.doc Document 1\n2.doc Document 2\n"));
  EXPECT_EQ(outside.read("notes"), crlf("theirs\n"));
  EXPECT_FALSE(fs::is_symlink(dir.path() + "/rev_leg.sys"));
  EXPECT_FALSE(fs::is_symlink(dir.path() + "/note.pad"));
  EXPECT_EQ(dir.read("rev_leg.sys"), crlf("1.doc  Document 1\n"));
  EXPECT_EQ(dir.read("note.pad"), crlf("theirs!\n"));
}

}  // namespace
}  // namespace rev_qlo_test
