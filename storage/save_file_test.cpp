#include "storage/save_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <string>
#include <vector>

#include "storage/startup.h"
#include "storage/test_dir.h"

namespace {

namespace fs = std::filesystem;

// A package directory of its own for each test, made the install directory.
class SaveFileTest : public testing::Test {
 protected:
  void SetUp() override {
    install_dir = scratch_.prefix();
    floppy_mode = false;
  }

  void write(const std::string& name, const std::string& bytes) { scratch_.write(name, bytes); }
  std::string read(const std::string& name) { return scratch_.read(name); }
  // A document of the given lines, packed as the loader packs them.
  void make_document(std::initializer_list<std::string_view> lines) {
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
  write("1.doc", "left over from a register shortened by hand, much longer\r\n");
  make_document({"new"});
  ASSERT_TRUE(write_saved_document(document_, "Fresh").saved);
  EXPECT_EQ(read("1.doc"), "new\r\n");
}

TEST_F(SaveFileTest, ARegisterThatCannotBeOpenedSavesNothing) {
  fs::create_directory(dir_ / "rev_leg.sys");
  make_document({"text"});
  const SaveResult result = write_saved_document(document_, "Lost");
  EXPECT_FALSE(result.saved);
  EXPECT_EQ(result.failure, "rev_leg.sys: a folder has that name.");
  EXPECT_FALSE(fs::exists(dir_ / "1.doc"));
}

// The line is appended in place: a register that is a link is not written.
TEST_F(SaveFileTest, ARegisterThatIsALinkIsNotAppendedTo) {
  TestDir outside;
  const std::string victim = outside.write("victim", "theirs\r\n");
  fs::create_symlink(victim, dir_ / "rev_leg.sys");
  make_document({"text"});
  const SaveResult result = write_saved_document(document_, "Lost");
  EXPECT_EQ(result.failure, "rev_leg.sys: it is a symbolic link.");
  EXPECT_EQ(outside.read("victim"), "theirs\r\n");
  EXPECT_FALSE(fs::exists(dir_ / "1.doc"));
}

TEST_F(SaveFileTest, ADocumentFileThatCannotBeCreatedAddsNoRegisterLine) {
  write("rev_leg.sys", "0.doc Guide\r\n");
  fs::create_directory(dir_ / "1.doc");
  make_document({"text"});
  const SaveResult result = write_saved_document(document_, "Lost");
  EXPECT_FALSE(result.saved);
  EXPECT_NE(result.failure.find("1.doc"), std::string::npos) << result.failure;
  EXPECT_EQ(read("rev_leg.sys"), "0.doc Guide\r\n");
  EXPECT_TRUE(fs::is_directory(dir_ / "1.doc")) << "a path this save did not create is kept";
}

// A file-size limit stands in for a full disk: writes past it fail after a
// partial write, as on a file system that runs out of room mid-way.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, saved_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, old_handler_);
  }

 private:
  rlimit saved_{};
  void (*old_handler_)(int) = SIG_DFL;
};

TEST_F(SaveFileTest, NoRoomLeavesTheRegisterAsItWasAndNoFileOfTheNumber) {
  const std::string reg = "0.doc Guide\r\n" + std::string(200, 'x') + "\r\n";
  struct Case {
    const char* what;
    rlim_t limit;
    std::size_t document_size;
  };
  const Case cases[] = {
      {"room for the document but not the whole register line", reg.size() + 5, 20},
      {"no room for the document", 100, 400},
      {"no room for the answers", 100, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write("rev_leg.sys", reg);
    const std::string line(c.document_size, 'd');
    make_document({line});
    SaveResult result;
    {
      const FileSizeLimit limit(c.limit);
      result = write_saved_document(document_, "Lost", std::string(300, 'a'));
    }
    EXPECT_FALSE(result.saved);
    EXPECT_FALSE(result.failure.empty());
    EXPECT_EQ(read("rev_leg.sys"), reg);
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"rev_leg.sys"});
  }
}

TEST_F(SaveFileTest, AnswersLieBesideTheDocument) {
  write("rev_leg.sys", "0.doc Guide\r\n");
  make_document({"text"});
  ASSERT_TRUE(write_saved_document(document_, "With answers", "kind = lease.qst\n").saved);
  EXPECT_EQ(read("1.doc"), "text\r\n");
  EXPECT_EQ(read("1.ans"), "kind = lease.qst\n");
  ASSERT_TRUE(write_saved_document(document_, "Without").saved);
  EXPECT_FALSE(fs::exists(dir_ / "2.ans"));
}

// A number handed out again finds the answers of the document that had it:
// they are replaced by the new ones, or removed when the new has none.
TEST_F(SaveFileTest, StaleAnswersOfAReusedNumberNeverStayWithTheNewDocument) {
  write("rev_leg.sys", "0.doc Guide\r\n");
  write("1.ans", "kind = old.qst\n@1 = old\n");
  write("2.ans", "kind = old.qst\n@1 = older\n");
  make_document({"text"});
  ASSERT_TRUE(write_saved_document(document_, "New", "kind = new.qst\n").saved);
  EXPECT_EQ(read("1.ans"), "kind = new.qst\n");
  ASSERT_TRUE(write_saved_document(document_, "No answers").saved);
  EXPECT_FALSE(fs::exists(dir_ / "2.ans"));
}

// Anyone who can write to a shared package directory could plant the next
// number as a link to a file of the user's: the save replaces the link.
TEST_F(SaveFileTest, ALinkPlantedAsTheNextDocumentIsReplacedNotFollowed) {
  TestDir outside;
  const std::string victim = outside.write("victim", "precious\n");
  write("rev_leg.sys", "0.doc Guide\r\n");
  fs::create_symlink(victim, dir_ / "1.doc");
  fs::create_symlink(outside.path("answers"), dir_ / "1.ans");
  make_document({"text"});
  ASSERT_TRUE(write_saved_document(document_, "Saved", "answers\n").saved);
  EXPECT_EQ(outside.read("victim"), "precious\n");
  EXPECT_FALSE(outside.exists("answers"));
  EXPECT_FALSE(fs::is_symlink(dir_ / "1.doc"));
  EXPECT_EQ(read("1.doc"), "text\r\n");
  EXPECT_EQ(read("1.ans"), "answers\n");
}

}  // namespace
