// note.pad on disk: the write-back replaces the file whole or not at all.
#include "document_screens/note_pad_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "storage/test_dir.h"

namespace {

namespace fs = std::filesystem;

class NotePadFileTest : public ::testing::Test {
 protected:
  // Everything in the directory but note.pad itself: leftovers of a write-back.
  int strays() const {
    int n = 0;
    for (const auto& e : fs::directory_iterator(dir_)) n += e.path().filename() != "note.pad";
    return n;
  }
  TestDir scratch_;
  const fs::path dir_ = scratch_.root();
  const std::string pad_ = (dir_ / "note.pad").string();
};

TEST_F(NotePadFileTest, ReplacesTheFileAndKeepsItsPermissions) {
  std::ofstream(pad_, std::ios::binary) << "old\r\n";
  fs::permissions(pad_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(replace_note_pad(pad_, "new\r\ntext\r\n"));
  EXPECT_EQ(read_note_pad(pad_), "new\r\ntext\r\n");
  EXPECT_EQ(fs::status(pad_).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(strays(), 0);
}

TEST_F(NotePadFileTest, CreatesAMissingFileReadableAsAPlainFileWouldBe) {
  ASSERT_TRUE(replace_note_pad(pad_, "\r\n"));
  EXPECT_EQ(read_note_pad(pad_), "\r\n");
  EXPECT_NE(fs::status(pad_).permissions() & fs::perms::others_read, fs::perms::none);
}

TEST_F(NotePadFileTest, AFailedReplaceKeepsWhatWasThere) {
  // note.pad is a directory holding a file: the rename cannot replace it.
  fs::create_directory(pad_);
  std::ofstream(fs::path(pad_) / "inside") << "kept";
  EXPECT_FALSE(replace_note_pad(pad_, "lost"));
  EXPECT_TRUE(fs::is_directory(pad_));
  EXPECT_EQ(strays(), 0);
  EXPECT_FALSE(replace_note_pad((dir_ / "no" / "note.pad").string(), "x"));
}

// Two sessions with the pad open: the one that writes back second finds
// the file changed since it read it, and puts its notes beside it.
TEST_F(NotePadFileTest, APadChangedOnDiskIsKeptAndTheNotesGoBeside) {
  const NotePadOrigin origin{.disk = "read\r\n", .pad = "read\r\n"};
  std::ofstream(pad_, std::ios::binary) << "other session\r\n";
  std::ofstream(pad_ + ".1", std::ios::binary) << "an older copy\r\n";
  const NotePadWriteBack written = write_back_note_pad(pad_, "mine\r\n", origin);
  ASSERT_TRUE(written.outcome) << written.outcome.reason();
  EXPECT_EQ(written.beside, pad_ + ".2");
  EXPECT_EQ(read_note_pad(pad_), "other session\r\n");
  EXPECT_EQ(read_note_pad(pad_ + ".1"), "an older copy\r\n");
  EXPECT_EQ(read_note_pad(pad_ + ".2"), "mine\r\n");

  // Nothing changed in this session: nothing to put anywhere.
  const NotePadWriteBack unchanged = write_back_note_pad(pad_, "read\r\n", origin);
  EXPECT_TRUE(unchanged.outcome);
  EXPECT_TRUE(unchanged.beside.empty());
  EXPECT_FALSE(fs::exists(pad_ + ".3"));
}

TEST_F(NotePadFileTest, AnUnchangedFileIsReplacedAndAGoneOneMadeAgain) {
  const NotePadOrigin origin{.disk = "read\r\n", .pad = "read\r\n"};
  std::ofstream(pad_, std::ios::binary) << "read\r\n";
  ASSERT_TRUE(write_back_note_pad(pad_, "mine\r\n", origin).outcome);
  EXPECT_EQ(read_note_pad(pad_), "mine\r\n");
  fs::remove(pad_);
  ASSERT_TRUE(write_back_note_pad(pad_, "again\r\n", origin).outcome);
  EXPECT_EQ(read_note_pad(pad_), "again\r\n");
  EXPECT_EQ(strays(), 0);
}

// A folder the user may not write to, holding a note.pad the user may:
// the file takes the notes in place. Without note.pad the reason is told.
TEST_F(NotePadFileTest, AFolderThatTakesNoNewFileGetsThePadInPlace) {
  std::ofstream(pad_, std::ios::binary) << "a longer text than the new one\r\n";
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  ::chmod(pad_.c_str(), 0666);
  const NotePadOrigin origin{.disk = "a longer text than the new one\r\n", .pad = ""};
  EXPECT_TRUE(as_unprivileged_user(scratch_, [&] {
    return write_back_note_pad(pad_, "short\r\n", origin).outcome &&
           write_back_note_pad((dir_ / "other.pad").string(), "x", {}).outcome.error == EACCES;
  }));
  fs::permissions(dir_, fs::perms::owner_all);
  EXPECT_EQ(read_note_pad(pad_), "short\r\n");
  EXPECT_EQ(strays(), 0);
}

TEST_F(NotePadFileTest, MissingFileReadsAsNothing) {
  EXPECT_EQ(read_note_pad(pad_), std::nullopt);
}

TEST_F(NotePadFileTest, PathWithoutDirectoryIsTheCurrentOne) {
  const auto here = fs::current_path();
  fs::current_path(dir_);
  EXPECT_TRUE(replace_note_pad("note.pad", "here\r\n"));
  fs::current_path(here);
  EXPECT_EQ(read_note_pad(pad_), "here\r\n");
}

}  // namespace
