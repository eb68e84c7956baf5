// rev_qlo run by a second member of an office's group on the set-group-ID
// package directory the first one saved to: Alt-D on the first one's
// document moves it into deleted/ under the usual umask, and the first one
// restores it from there.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>

#include "storage/deleted_folder.h"
#include "storage/save_file.h"
#include "storage/test_dir.h"
#include "tests/e2e/rev_qlo_fixture.h"

namespace rev_qlo_test {
namespace {

namespace fs = std::filesystem;

constexpr gid_t OFFICE = 64000;
constexpr uid_t ANN = 64001;
constexpr uid_t BOB = 64002;

TEST_F(RevQlo, AnotherMemberOfTheGroupDeletesAndTheFirstRestores) {
  if (::geteuid() != 0) GTEST_SKIP() << "acting as two users of one group needs root";
  if (::access("/usr/bin/setpriv", X_OK) != 0) GTEST_SKIP() << "setpriv (util-linux) is missing";
  ASSERT_EQ(::chown(dir.path().c_str(), 0, OFFICE), 0);
  fs::permissions(dir.path(), fs::perms(02775));
  // The guide as Ann's first start laid it there.
  for (const auto& [name, text] :
       {std::pair{"rev_leg.sys", "0.doc Guide\r\n"}, std::pair{"0.doc", "guide\r\n"}}) {
    dir.write(name, text);
    ASSERT_EQ(::chown((dir.path() + "/" + name).c_str(), ANN, OFFICE), 0);
    fs::permissions(dir.path() + "/" + name, fs::perms(0664));
  }
  const PackageLocation package = PackageLocation::directory(dir.path());
  ASSERT_TRUE(as_member_of(OFFICE, ANN, [&] {
    static LineTable document;
    std::string("ANN'S NOTE").copy(document.text.data(), 10);
    document.line[0] = document.text.data();
    document.count = 1;
    return write_saved_document(package, document, "Ann's note", "kind = promnote.qst\n").saved;
  }));

  harness::Options as_bob = options();
  as_bob.argv.insert(as_bob.argv.begin(), {"/usr/bin/setpriv", "--reuid=64002", "--regid=64002",
                                           "--groups=64000", "--"});
  term = std::make_unique<harness::Terminal>(as_bob);
  ASSERT_TRUE(term->wait_for_text(LIST_TITLE)) << term->screen_text();
  open_entry(1, "Ann's note");
  delete_shown("1");
  expect_list();
  ASSERT_TRUE(term->wait_for_gone("Ann's note")) << term->screen_text();
  term->send_key(Key::ESCAPE);
  ASSERT_TRUE(term->wait_exit());

  struct stat folder {};
  ASSERT_EQ(::stat((dir.path() + "/deleted").c_str(), &folder), 0);
  EXPECT_EQ(folder.st_gid, OFFICE);
  EXPECT_EQ(folder.st_mode & 02070, 02070u) << "the group may write to the folder Bob made";
  ASSERT_TRUE(as_member_of(OFFICE, ANN, [&] { return restore_deleted(package, "1").number == 1; }));
  EXPECT_EQ(dir.read("1.doc"), "ANN'S NOTE\r\n");
  EXPECT_EQ(dir.read("1.ans"), "kind = promnote.qst\n");
}

}  // namespace
}  // namespace rev_qlo_test
