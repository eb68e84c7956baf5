/*
 * Runs saves against a scratch directory on disk: a fixture test sets up rev_leg.sys, builds a
 * document in memory, calls write_saved_document and reads the resulting bytes back. The new
 * file's number follows the last register line, so what a test puts in the register decides which
 * file name it checks. The failure tests expect that a save which cannot finish adds neither a
 * document nor a register line.
 */
#include "output/save_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "frame/startup.h"
#include "frame/test_dir.h"

namespace {

namespace fs = std::filesystem;

// A package directory of its own for each test, made the install directory.
class SaveFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // Both settings outlive a test, so they are set again before each one.
    install_dir = scratch_.prefix();
    floppy_mode = false;
  }

  void write(const std::string& name, const std::string& bytes) { scratch_.write(name, bytes); }
  std::string read(const std::string& name) { return scratch_.read(name); }
  // A document of the given lines, packed as the loader packs them.
  void make_document(std::initializer_list<std::string_view> lines) {
    // Each line starts just after the previous NUL: "PROMISSORY NOTE" takes 0 to 14 with its NUL
    // at 15, an empty line is the lone NUL at 16, and the next line starts at 17.
    std::size_t at = 0;
    document_.count = 0;
    for (const std::string_view line : lines) {
      document_.line[document_.count++] = &document_.text[at];
      line.copy(&document_.text[at], line.size());
      at += line.size();
      document_.text[at++] = '\0';
    }
  }

  TestDir scratch_;
  // Initialised from scratch_, so it must stay declared after it.
  const fs::path dir_ = scratch_.root();
  LineTable document_;
};

TEST(DescriptionAcceptable, NeedsAnAsciiLetterOrDigit) {
  struct Case { std::string_view text; bool acceptable; };
  for (const Case c : {Case{"Lease for Ann", true}, Case{"7", true}, Case{"z", true},
                       Case{"  ... --- !!", false}, Case{"", false}, Case{"\x82\x90\xE1", false},
                       Case{"(#3)", true}}) {
    EXPECT_EQ(description_acceptable(c.text), c.acceptable) << c.text;
  }
}

TEST_F(SaveFileTest, WritesTheDocumentThenNumbersItAfterTheLastLine) {
  write("rev_leg.sys", "0.doc How to use saved documents\r\n1.doc First\r\n");
  make_document({"PROMISSORY NOTE", "", "I promise to pay.  "});
  const SaveResult first = write_saved_document(document_, "Note for Bob, 2.5%");
  ASSERT_TRUE(first.saved) << first.failure;
  EXPECT_EQ(first.file_name, "2.doc");
  EXPECT_EQ(read("2.doc"), "PROMISSORY NOTE\r\n\r\nI promise to pay.  \r\n");

  make_document({"second"});
  const SaveResult second = write_saved_document(document_, "Second one");
  ASSERT_TRUE(second.saved) << second.failure;
  EXPECT_EQ(read("3.doc"), "second\r\n");
  EXPECT_EQ(read("rev_leg.sys"),
            "0.doc How to use saved documents\r\n1.doc First\r\n"
            "2.doc Note for Bob, 2.5%\r\n3.doc Second one\r\n");
}

TEST_F(SaveFileTest, AStrayFileOfTheChosenNumberIsReplaced) {
  write("rev_leg.sys", "0.doc Guide\r\n");
  // Longer than the new text, so a save that overwrote without truncating would leave a tail
  // behind.
  write("1.doc", "left over from a register shortened by hand, much longer\r\n");
  make_document({"new"});
  ASSERT_TRUE(write_saved_document(document_, "Fresh").saved);
  EXPECT_EQ(read("1.doc"), "new\r\n");
}

TEST_F(SaveFileTest, ARegisterThatCannotBeOpenedSavesNothing) {
  // A directory cannot be opened for writing even by root, whom file permissions would not stop.
  fs::create_directory(dir_ / "rev_leg.sys");
  make_document({"text"});
  const SaveResult result = write_saved_document(document_, "Lost");
  EXPECT_FALSE(result.saved);
  EXPECT_NE(result.failure.find("rev_leg.sys"), std::string::npos) << result.failure;
  EXPECT_FALSE(fs::exists(dir_ / "1.doc"));
}

TEST_F(SaveFileTest, ADocumentFileThatCannotBeCreatedAddsNoRegisterLine) {
  write("rev_leg.sys", "0.doc Guide\r\n");
  // Left empty, so a cleanup that removed the path unconditionally would succeed and fail the last
  // check.
  fs::create_directory(dir_ / "1.doc");
  make_document({"text"});
  const SaveResult result = write_saved_document(document_, "Lost");
  EXPECT_FALSE(result.saved);
  EXPECT_NE(result.failure.find("1.doc"), std::string::npos) << result.failure;
  EXPECT_EQ(read("rev_leg.sys"), "0.doc Guide\r\n");
  EXPECT_TRUE(fs::is_directory(dir_ / "1.doc")) << "a path this save did not create is kept";
}

// A full disk shows only when the buffered lines are flushed: the broken-off
// file goes again and the register names nothing.
TEST_F(SaveFileTest, ADocumentThatCannotBeWrittenWholeIsTakenAway) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  write("rev_leg.sys", "0.doc Guide\r\n");
  // Opening through the link succeeds, but data sent to the device is refused for lack of space.
  fs::create_symlink("/dev/full", dir_ / "1.doc");
  make_document({"text"});
  const SaveResult result = write_saved_document(document_, "Lost");
  EXPECT_FALSE(result.saved);
  EXPECT_EQ(read("rev_leg.sys"), "0.doc Guide\r\n");
  // Tests the directory entry itself, without following it to the device.
  EXPECT_FALSE(fs::is_symlink(dir_ / "1.doc"));
}

}  // namespace
