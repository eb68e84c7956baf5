// Leftover temporary files: only the package's own patterns go, and only
// while nobody holds the register's lock.
#include "storage/leftovers.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "storage/test_dir.h"

namespace {

namespace fs = std::filesystem;

// The refused names miss some part of a pattern: a tail of five characters, a dash in the tail, no
// leading dot, or letters where a number stands.
TEST(LeftoverTemporary, OnlyThePackagesOwnPatterns) {
  struct Case { std::string_view entry; bool leftover; };
  for (const Case c : {Case{".rev_leg.sys.aB3dE9", true}, Case{".note.pad.Zz0000", true},
                       Case{".12.doc.abcdef", true}, Case{".12.ans.abcdef", true},
                       Case{".note.pad.1.abcdef", true}, Case{".5.deleting.abcdef", true},
                       Case{".5.restoring.abcdef", true}, Case{".pre_leg.sys.abcdef", false},
                       Case{".x.doc.abcdef", false}, Case{".12.doc.abcde", false},
                       Case{"12.doc.abcdef", false}, Case{".bashrc", false},
                       Case{".note.pad.abc.abcdef", false}, Case{".12.doc.abc-ef", false}}) {
    EXPECT_EQ(is_leftover_temporary(c.entry), c.leftover) << c.entry;
  }
}

class Leftovers : public ::testing::Test {
 protected:
  void SetUp() override {
    // The register lists 1.doc alone, so .3.doc.cccccc belongs to no listed document and is
    // removed; a test that wants it finished must list 3.doc first.
    dir.write("rev_leg.sys", "1.doc One\r\n");
    // .lease.qst.dddddd has the leading dot and six-letter tail of a temporary but none of the
    // package's file names, so it has to survive.
    for (const char* name : {".rev_leg.sys.aaaaaa", ".note.pad.bbbbbb", ".3.doc.cccccc", "1.doc",
                             ".profile", "note.pad", ".lease.qst.dddddd"}) {
      dir.write(name, "x");
    }
  }
  // Hidden files are included, and the set makes the comparison independent of directory order.
  std::set<std::string> names() const {
    std::set<std::string> all;
    for (const auto& e : fs::directory_iterator(dir.root())) all.insert(e.path().filename());
    return all;
  }
  TestDir dir;
  // Initialised from dir, so it must stay declared after it.
  const PackageLocation package = dir.package();
};

TEST_F(Leftovers, ACrashesTemporariesGoAndNothingElse) {
  remove_leftover_temporaries(package);
  EXPECT_EQ(names(), (std::set<std::string>{"rev_leg.sys", "1.doc", ".profile", "note.pad",
                                            ".lease.qst.dddddd"}));
}

// A save killed after its register line and before its renames: the next
// start finishes it, as the line already names the document.
TEST_F(Leftovers, ASaveCutOffAfterItsLineIsFinished) {
  dir.write("rev_leg.sys", "1.doc One\r\n3.doc Three\r\n");
  // SetUp already left the document's temporary, holding "x"; with the answers added, both files
  // wait for their rename.
  dir.write(".3.ans.eeeeee", "answers");
  remove_leftover_temporaries(package);
  EXPECT_EQ(dir.read("3.doc"), "x");
  EXPECT_EQ(dir.read("3.ans"), "answers");
  EXPECT_EQ(names(), (std::set<std::string>{"rev_leg.sys", "1.doc", "3.doc", "3.ans", ".profile",
                                            "note.pad", ".lease.qst.dddddd"}));
}

TEST_F(Leftovers, ASessionHoldingTheLockKeepsThem) {
  const int fd = ::open(dir.path("rev_leg.sys").c_str(), O_RDONLY);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  const pid_t pid = ::fork();  // flock is per open file: another process must try
  // The child leaves through _exit, so it neither returns into the test runner nor flushes output
  // buffers copied from the parent.
  if (pid == 0) {
    remove_leftover_temporaries(package);
    ::_exit(0);
  }
  // The child's whole attempt must be over before the files are checked.
  int status = 0;
  ::waitpid(pid, &status, 0);
  ::close(fd);
  EXPECT_TRUE(dir.exists(".rev_leg.sys.aaaaaa"));
  EXPECT_TRUE(dir.exists(".3.doc.cccccc"));
}

}  // namespace
