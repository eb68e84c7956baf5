// note.pad on disk: the write-back replaces the file whole or not at all.
#include "output/note_pad_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "frame/test_dir.h"

namespace {

namespace fs = std::filesystem;

class NotePadFileTest : public ::testing::Test {
 protected:
  // Everything in the directory but note.pad itself: leftovers of a write-back.
  int strays() const {
    int n = 0;
    // The comparison counts as 1 for each name other than note.pad, so 0 means no temporary file
    // was left.
    for (const auto& e : fs::directory_iterator(dir_)) n += e.path().filename() != "note.pad";
    return n;
  }
  TestDir scratch_;
  // Members are initialised in the order declared: dir_ needs scratch_, and pad_ needs dir_.
  const fs::path dir_ = scratch_.root();
  const std::string pad_ = (dir_ / "note.pad").string();
};

TEST_F(NotePadFileTest, ReplacesTheFileAndKeepsItsPermissions) {
  std::ofstream(pad_, std::ios::binary) << "old\r\n";
  // Mode 0640 has group read but no read for others, so a replacement given only owner rights, or
  // the common 0644, fails the check below.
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
  // Here the parent directory is missing, so there is nowhere to put a new file.
  EXPECT_FALSE(replace_note_pad((dir_ / "no" / "note.pad").string(), "x"));
}

TEST_F(NotePadFileTest, MissingFileReadsAsNothing) {
  // A missing file must give nullopt, which is distinct from the empty string of an empty file.
  EXPECT_EQ(read_note_pad(pad_), std::nullopt);
}

TEST_F(NotePadFileTest, PathWithoutDirectoryIsTheCurrentOne) {
  const auto here = fs::current_path();
  fs::current_path(dir_);
  // EXPECT rather than ASSERT: a failure must not skip the next line, since the working directory
  // belongs to the whole process.
  EXPECT_TRUE(replace_note_pad("note.pad", "here\r\n"));
  fs::current_path(here);
  EXPECT_EQ(read_note_pad(pad_), "here\r\n");
}

}  // namespace
