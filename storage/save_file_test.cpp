#include "storage/save_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "storage/deleted_folder.h"
#include "storage/register.h"
#include "storage/test_dir.h"

namespace {

namespace fs = std::filesystem;

// A package directory of its own for each test.
class SaveFileTest : public testing::Test {
 protected:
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
  const PackageLocation package_ = scratch_.package();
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
  const SaveResult first = write_saved_document(package_, document_, "Note for Bob, 2.5%");
  ASSERT_TRUE(first.saved) << first.failure;
  EXPECT_EQ(first.file_name, "2.doc");
  EXPECT_EQ(read("2.doc"), "PROMISSORY NOTE\r\n\r\nI promise to pay.  \r\n");

  make_document({"second"});
  const SaveResult second = write_saved_document(package_, document_, "Second one");
  ASSERT_TRUE(second.saved) << second.failure;
  EXPECT_EQ(read("3.doc"), "second\r\n");
  EXPECT_EQ(read("rev_leg.sys"),
            "0.doc How to use saved documents\r\n1.doc First\r\n"
            "2.doc Note for Bob, 2.5%\r\n3.doc Second one\r\n");
}

TEST_F(SaveFileTest, ARegisterThatCannotBeOpenedSavesNothing) {
  fs::create_directory(dir_ / "rev_leg.sys");
  make_document({"text"});
  const SaveResult result = write_saved_document(package_, document_, "Lost");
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
  const SaveResult result = write_saved_document(package_, document_, "Lost");
  EXPECT_EQ(result.failure, "rev_leg.sys: it is a symbolic link.");
  EXPECT_EQ(outside.read("victim"), "theirs\r\n");
  EXPECT_FALSE(fs::exists(dir_ / "1.doc"));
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
      result = write_saved_document(package_, document_, "Lost", std::string(300, 'a'));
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
  ASSERT_TRUE(
      write_saved_document(package_, document_, "With answers", "kind = lease.qst\n").saved);
  EXPECT_EQ(read("1.doc"), "text\r\n");
  EXPECT_EQ(read("1.ans"), "kind = lease.qst\n");
  ASSERT_TRUE(write_saved_document(package_, document_, "Without").saved);
  EXPECT_FALSE(fs::exists(dir_ / "2.ans"));
}

// A number handed out again finds the answers of the document that had it:
// they are replaced by the new ones, or removed when the new has none.
// Whatever has the next number's name on disk, listed or not (a document a
// crash or a hand left, stale answers, a folder, a link planted by anyone
// who can write to a shared directory), is kept as it is: the save takes
// the next number free on disk.
TEST_F(SaveFileTest, NothingOfTheNextNumberOnDiskIsReplaced) {
  TestDir outside;
  const std::string victim = outside.write("victim", "precious\n");
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> plant;
  };
  const Case cases[] = {
      {"1.doc", [](const fs::path& p) { std::ofstream(p) << "an unlisted document\r\n"; }},
      {"1.ans", [](const fs::path& p) { std::ofstream(p) << "kind = old.qst\n"; }},
      {"1.doc", [](const fs::path& p) { fs::create_directory(p); }},
      {"1.doc", [&](const fs::path& p) { fs::create_symlink(victim, p); }},
      {"1.ans", [&](const fs::path& p) { fs::create_symlink(outside.path("answers"), p); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    write("rev_leg.sys", "0.doc Guide\r\n");
    c.plant(dir_ / c.name);
    const auto planted = [&] {
      const fs::file_type type = fs::symlink_status(dir_ / c.name).type();
      return std::pair(type, type == fs::file_type::regular ? read(c.name) : "");
    };
    const auto before = planted();
    make_document({"text"});
    const SaveResult saved = write_saved_document(package_, document_, "Saved", "answers\n");
    ASSERT_TRUE(saved.saved) << saved.failure;
    EXPECT_EQ(read("2.doc"), "text\r\n");
    EXPECT_EQ(read("2.ans"), "answers\n");
    EXPECT_EQ(read("rev_leg.sys"), "0.doc Guide\r\n2.doc Saved\r\n");
    EXPECT_EQ(planted(), before);
    EXPECT_EQ(outside.read("victim"), "precious\n");
    EXPECT_FALSE(outside.exists("answers"));
  }
}

// A save that replaces the document it was edited from, and what a crash
// in the middle of one leaves for the next holder of the register's lock.
class SaveReplacing : public SaveFileTest {
 protected:
  void SetUp() override {
    write("rev_leg.sys", "0.doc Guide\r\n1.doc  Old lease\r\n2.doc Other\r\n");
    write("1.doc", "old\r\n");
    write("1.ans", "kind = lease.qst\n");
    document_.count = 1;
    document_.line[0] = text_;
  }
  bool exists(const std::string& name) { return fs::exists(dir_ / name); }
  static RegisterEntry entry(const char* line) { return register_entry_of(line); }
  void finish() {
    RegisterLock lock = lock_register(register_path(package_), false);
    finish_interrupted_moves(lock, package_);
  }
  // The old document kept in deleted/ as Alt-D keeps it, and no marker.
  void expect_old_deleted() {
    EXPECT_EQ(read("deleted/1.doc"), "old\r\n");
    EXPECT_EQ(read("deleted/1.ans"), "kind = lease.qst\n");
    EXPECT_EQ(read("deleted/1.line"), "1.doc  Old lease\r\n");
    EXPECT_FALSE(exists("1.doc"));
    EXPECT_FALSE(exists("1.ans"));
    EXPECT_FALSE(exists("deleted/1.deleting") || exists("deleted/1.replacing"));
  }

  char text_[4] = "new";
};

TEST_F(SaveReplacing, TheNewDocumentTakesANewNumberAndTheOldOneGoesToDeleted) {
  const SaveResult saved = write_replacing_document(package_, document_, "Old lease (edited)",
                                                    "kind = x\n", entry("1.doc  Old lease"));
  ASSERT_TRUE(saved.saved) << saved.failure;
  EXPECT_EQ(saved.file_name, "3.doc");
  EXPECT_EQ(saved.kept_as, "1");
  EXPECT_EQ(saved.not_replaced, "");
  EXPECT_EQ(read("rev_leg.sys"), "0.doc  Guide\r\n2.doc  Other\r\n3.doc  Old lease (edited)\r\n");
  EXPECT_EQ(read("3.doc"), "new\r\n");
  EXPECT_EQ(read("3.ans"), "kind = x\n");
  expect_old_deleted();
  const Restoration back = restore_deleted(package_, "1");
  EXPECT_EQ(back.number, 1) << back.error;
  EXPECT_EQ(read("1.doc"), "old\r\n");
}

// What a deletion would refuse is not replaced: the new document is saved
// beside, and the user hears why.
TEST_F(SaveReplacing, WhatCannotBeDeletedStaysAndTheNewOneIsSavedBeside) {
  for (const char* line : {"1.doc  Another description", "0.doc Guide"}) {
    SCOPED_TRACE(line);
    const std::string before = read("rev_leg.sys");
    const SaveResult saved =
        write_replacing_document(package_, document_, "New", "a\n", entry(line));
    ASSERT_TRUE(saved.saved) << saved.failure;
    EXPECT_EQ(saved.kept_as, "");
    EXPECT_NE(saved.not_replaced, "");
    EXPECT_EQ(read("rev_leg.sys"), before + saved.file_name + " New\r\n");
    EXPECT_EQ(read("1.doc"), "old\r\n");
  }
}

// A crash after the old files moved: undone while the new document has no
// line, finished once it has one.
TEST_F(SaveReplacing, ACrashIsUndoneBeforeTheNewLineAndFinishedAfterIt) {
  for (const bool new_line_written : {false, true}) {
    SCOPED_TRACE(new_line_written);
    SetUp();
    fs::remove_all(dir_ / "deleted");
    fs::create_directory(dir_ / "deleted");
    write("deleted/1.replacing", "3.doc\r\n");
    write("deleted/1.deleting", "1.doc  Old lease\r\n");
    fs::rename(dir_ / "1.doc", dir_ / "deleted/1.doc");
    if (new_line_written) {
      write("3.doc", "new\r\n");
      write("rev_leg.sys", read("rev_leg.sys") + "3.doc New\r\n");
    }
    finish();
    if (new_line_written) {
      expect_old_deleted();
      EXPECT_EQ(read("rev_leg.sys"), "0.doc  Guide\r\n2.doc  Other\r\n3.doc  New\r\n");
    } else {
      EXPECT_EQ(read("1.doc"), "old\r\n");
      EXPECT_EQ(read("1.ans"), "kind = lease.qst\n");
      EXPECT_EQ(read("rev_leg.sys"), "0.doc Guide\r\n1.doc  Old lease\r\n2.doc Other\r\n");
      EXPECT_TRUE(fs::is_empty(dir_ / "deleted"));
    }
  }
}

}  // namespace
