// Whole writes and atomic replacement: every byte delivered or the failure
// reported, and a replacement that leaves either the new file or the
// old one and nothing beside it.
#include "storage/file_write.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <thread>

#include "storage/test_dir.h"

namespace {

namespace fs = std::filesystem;

// Names in the directory, hidden ones included.
int entries(const TestDir& dir) {
  int n = 0;
  // The iterator leaves out "." and ".." but not other dot names, so a stray temporary file is
  // counted.
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.root())) ++n;
  return n;
}

// Follows links; 0 also stands for a file that cannot be examined.
mode_t mode_of(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST(WriteAll, EveryByteArrivesAndAFullDeviceIsAFailure) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  const std::string bytes(1 << 20, 'q');  // far beyond the 64 KiB a pipe buffers
  std::string received;
  // The pipe has to be drained while write_all runs: with both on one thread, the write would
  // block for good once the pipe is full.
  std::thread reader([&] {
    char piece[4096];
    for (ssize_t n; (n = ::read(ends[0], piece, sizeof piece)) > 0;) received.append(piece, n);
  });
  // Kept and checked only after the join, since an assertion that returned early would destroy a
  // running thread and end the program.
  const bool written = write_all(ends[1], bytes);
  ::close(ends[1]);
  // The reader's loop ends when read gives 0, which needs the write end closed first; otherwise
  // this would wait forever.
  reader.join();
  ::close(ends[0]);
  EXPECT_TRUE(written);
  EXPECT_EQ(received, bytes);

  // Every write to this device fails with ENOSPC.
  const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(full, 0);
  EXPECT_FALSE(write_all(full, "lost"));
  ::close(full);
}

TEST(ReplaceFile, NewContentsAndModeWithNothingLeftBeside) {
  TestDir dir;
  const std::string target = dir.write("register", "old\r\n");
  ::chmod(target.c_str(), 0640);
  // 0604 differs both from the old file's 0640 and from the 0600 a temporary file starts with, so
  // only the mode passed in can give it.
  ASSERT_TRUE(replace_file(target, "new\r\n", 0604));
  EXPECT_EQ(dir.read("register"), "new\r\n");
  EXPECT_EQ(mode_of(target), 0604u);
  EXPECT_EQ(entries(dir), 1);
}

TEST(ReplaceFile, FailureKeepsTheOldAndLeavesNoTemporaryFile) {
  TestDir dir;
  // A directory holding a file cannot be renamed over.
  fs::create_directory(dir.path("target"));
  dir.write("target/inside", "kept");
  // The temporary file is written in full here and only the rename fails, so put_in_place has to
  // remove it.
  EXPECT_FALSE(replace_file(dir.path("target"), "lost", 0644));
  EXPECT_EQ(dir.read("target/inside"), "kept");
  EXPECT_EQ(entries(dir), 1);
  // Fails earlier, when the temporary file is made, because its folder does not exist.
  EXPECT_FALSE(replace_file(dir.path("missing/target"), "x", 0644));
}

TEST(ReplaceFile, ALinkAtTheNameIsReplacedAndWhatItNamesUntouched) {
  TestDir dir;
  TestDir outside;
  const std::string victim = outside.write("victim", "theirs");
  fs::create_symlink(victim, dir.path("note.pad"));
  // kept_permissions uses lstat and sees a link, not a plain file, so the mode is that of a plain
  // creation and not the victim's.
  ASSERT_TRUE(replace_file(dir.path("note.pad"), "ours", kept_permissions(dir.path("note.pad"))));
  EXPECT_FALSE(fs::is_symlink(dir.path("note.pad")));
  EXPECT_EQ(dir.read("note.pad"), "ours");
  EXPECT_EQ(outside.read("victim"), "theirs");
}

TEST(RewriteInPlace, OverwritesTheFileItselfAndRefusesALink) {
  TestDir dir;
  const std::string pad = dir.write("note.pad", "a much longer old text\r\n");
  // 24 bytes become 7, so the old tail stays unless the file is cut; the next call grows it from 7
  // to 19.
  ASSERT_TRUE(rewrite_in_place(pad, "short\r\n"));
  EXPECT_EQ(dir.read("note.pad"), "short\r\n");
  ASSERT_TRUE(rewrite_in_place(pad, "longer than short\r\n"));
  EXPECT_EQ(dir.read("note.pad"), "longer than short\r\n");

  const std::string victim = dir.write("victim", "theirs");
  fs::create_symlink(victim, dir.path("link"));
  // O_NOFOLLOW makes the open itself fail, before any byte is written.
  EXPECT_EQ(rewrite_in_place(dir.path("link"), "ours").error, ELOOP);
  EXPECT_EQ(dir.read("victim"), "theirs");
}

TEST(TemporaryNames, OnlyTheHiddenTemporariesOfTheName) {
  struct Case { std::string_view entry; bool temporary; };
  // An entry for this name has 1 + 8 + 7 = 16 characters. ".note.pa.a1B2c3x" has 16 too and is
  // turned down by the name comparison, ".note.pad.a1-2c3" by its hyphen.
  for (const Case c : {Case{".note.pad.a1B2c3", true}, Case{".note.pad.XXXXXX", true},
                       Case{"note.pad.a1B2c3", false}, Case{".note.pad.a1B2c", false},
                       Case{".note.pad.a1B2c3d", false}, Case{".note.pad.a1-2c3", false},
                       Case{".note.pa.a1B2c3x", false}, Case{".note.pad", false}}) {
    EXPECT_EQ(is_temporary_of(c.entry, "note.pad"), c.temporary) << c.entry;
  }
}

TEST(KeptPermissions, TheOldFilesOrAPlainCreations) {
  TestDir dir;
  const std::string old = dir.write("old", "");
  ::chmod(old.c_str(), 0751);
  EXPECT_EQ(kept_permissions(old), 0751u);
  // The umask belongs to the whole process, so it is put back for the tests that follow.
  const mode_t mask = ::umask(027);
  // 0666 without the bits of 027 is 0640.
  EXPECT_EQ(kept_permissions(dir.path("missing")), 0640u);
  ::umask(mask);
}

// Whatever has the name, a link to nothing included, stays; the file moved
// stays where it was.
TEST(MoveWithoutReplacing, NothingAtTheNameIsReplaced) {
  TestDir dir;
  const std::string from = dir.write("from", "moved");
  const std::string file = dir.write("file", "theirs");
  fs::create_symlink(dir.path("nowhere"), dir.path("link"));
  for (const char* name : {"file", "link"}) {
    EXPECT_EQ(move_without_replacing(from, dir.path(name)).error, EEXIST) << name;
  }
  EXPECT_EQ(dir.read("file"), "theirs");
  EXPECT_TRUE(fs::is_symlink(dir.path("link")));
  ASSERT_TRUE(move_without_replacing(from, dir.path("free")));
  EXPECT_EQ(dir.read("free"), "moved");
  EXPECT_FALSE(dir.exists("from"));
}

// A file made in a set-group-ID folder gives its group what its owner has,
// the umask notwithstanding; elsewhere the mode is as asked.
TEST(GroupSharedMode, OnlyInASetGroupIdFolder) {
  TestDir dir;
  fs::create_directory(dir.path("shared"));
  ASSERT_EQ(::chmod(dir.path("shared").c_str(), 02770), 0);
  // The owner's 0600 moved three bits right is 0060, and 0644 with it is 0664; likewise 0700 adds
  // 0070.
  EXPECT_EQ(group_shared_mode(dir.path("shared/f"), 0644), 0664u);
  EXPECT_EQ(group_shared_mode(dir.path("shared/d"), 0700), 0770u);
  EXPECT_EQ(group_shared_mode(dir.path("f"), 0644), 0644u);
  std::string temp;
  const mode_t mask = ::umask(077);
  // Stops before the rename, so the temporary file itself can be examined.
  ASSERT_TRUE(
      write_temporary(dir.path("shared/f"), "x", kept_permissions(dir.path("shared/f")), temp));
  ::umask(mask);
  // The umask 077 leaves 0600 of 0666, and the group rule adds 0060; fchmod sets that without
  // applying the umask again.
  EXPECT_EQ(mode_of(temp), 0660u);
}

}  // namespace
