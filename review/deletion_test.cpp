// Deleting a saved document: the table, the register file and the document
// file, and the register lines whose file names must never be used as paths.
#include "review/deletion.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "storage/test_dir.h"
#include "review/register_items.h"

namespace {

namespace fs = std::filesystem;

// A package directory with a register and its documents.
class DeletionTest : public ::testing::Test {
 protected:
  // Makes only an empty package directory and table; each test writes the register and documents
  // it needs.
  void SetUp() override {
    fs::create_directory(dir_);
    reg_ = std::make_unique<Register>();
  }
  void write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  // Puts the text in the register file and reads it into the table, so both start out agreeing.
  // Tests that need them to differ change the file afterwards.
  void load(const std::string& register_text) {
    write(dir_ / "rev_leg.sys", register_text);
    ASSERT_TRUE(load_register((dir_ / "rev_leg.sys").string(), *reg_));
  }
  // The table's descriptions in order, to compare a whole table with one expectation.
  std::vector<std::string> descriptions() const {
    std::vector<std::string> all;
    for (int i = 0; i < reg_->count; ++i) all.emplace_back(reg_->entry[i].description.data());
    return all;
  }
  // The order of these members matters: each path is built from the one above it, and package_
  // from dir_.
  TestDir scratch_;
  const fs::path root_ = scratch_.root();
  const fs::path dir_ = root_ / "package";
  const PackageLocation package_ = PackageLocation::directory(dir_.string());
  std::unique_ptr<Register> reg_;
};

// Empty, dotted, absolute and nested names must give no path at all, while a plain name gives one
// directly inside the package directory.
TEST_F(DeletionTest, DocumentPathOnlyForPlainFileNames) {
  struct Case {
    const char* name;
    bool plain;
  };
  for (const Case c : {Case{"12.doc", true}, Case{"", false}, Case{".", false}, Case{"..", false},
                       Case{"../x.doc", false}, Case{"/etc/passwd", false}, Case{"a/b", false}}) {
    RegisterEntry entry;
    std::snprintf(entry.file_name.data(), entry.file_name.size(), "%s", c.name);
    const auto path = document_path(package_, entry);
    EXPECT_EQ(path.has_value(), c.plain) << c.name;
    if (c.plain) {
      EXPECT_EQ(*path, (dir_ / c.name).string());
    }
  }
}

TEST_F(DeletionTest, TakingOutAnEntryMovesTheLaterOnesAndTheirItemsUp) {
  // Index 1 is the middle entry, so the test sees both a neighbour that stays and one that moves
  // up.
  load("1.doc First\r\n2.doc Second\r\n3.doc Third\r\n");
  const RegisterEntry removed = take_out_entry(*reg_, 1);
  EXPECT_STREQ(removed.file_name.data(), "2.doc");
  EXPECT_EQ(descriptions(), (std::vector<std::string>{"First", "Third"}));
  RegisterItems items;
  list_register_items(*reg_, items);
  EXPECT_STREQ(items[1].text, reg_->entry[1].description.data());
  // A null text marks the end of the pick list, so it must follow directly after the two remaining
  // entries.
  EXPECT_EQ(items[2].text, nullptr);
}

TEST_F(DeletionTest, EntryWithoutDescriptionIsListedAndDoesNotEndTheList) {
  load("1.doc First\r\n\r\n3.doc Third\r\n");
  RegisterItems items;
  list_register_items(*reg_, items);
  ASSERT_EQ(reg_->count, 3);
  EXPECT_STREQ(items[1].text, NO_DESCRIPTION.data());
  EXPECT_STREQ(items[2].text, "Third");
  // An empty file name gives no document path, so there are no files to keep and only the line
  // goes.
  EXPECT_EQ(delete_saved_document(package_, *reg_, 1).result, Deletion::LINE_ONLY);
  list_register_items(*reg_, items);
  EXPECT_STREQ(items[1].text, "Third");
  // The rewritten register has two blanks between name and description where the loaded text had
  // one. Other tests use this difference to tell a rewritten register from an untouched one.
  EXPECT_EQ(file_bytes(dir_ / "rev_leg.sys"), "1.doc  First\r\n3.doc  Third\r\n");
}

TEST_F(DeletionTest, DeletingTheLastOfThreeRewritesWithTwoBlanksAndKeepsItsFilesInDeleted) {
  // The uneven blanks in the third line are there to show that deleted/ receives the line as it
  // was written and not as the register would be rewritten.
  load("1.doc First\r\n2.doc Second\r\n3.doc    Third one  \r\n");
  for (const char* name : {"1.doc", "2.doc", "3.doc"}) write(dir_ / name, "text\r\n");
  // The answers file shares the document's stem and has to move along with it.
  write(dir_ / "3.ans", "kind = a.qst\n");
  const Deletion deletion = delete_saved_document(package_, *reg_, 2);
  ASSERT_EQ(deletion.result, Deletion::DELETED);
  EXPECT_EQ(deletion.kept_as, "3");  // what the message tells quillo restore
  EXPECT_EQ(file_bytes(dir_ / "rev_leg.sys"), "1.doc  First\r\n2.doc  Second\r\n");
  EXPECT_FALSE(fs::exists(dir_ / "3.doc"));
  EXPECT_FALSE(fs::exists(dir_ / "3.ans"));
  EXPECT_TRUE(fs::exists(dir_ / "2.doc"));
  EXPECT_EQ(file_bytes(dir_ / "deleted/3.doc"), "text\r\n");
  EXPECT_EQ(file_bytes(dir_ / "deleted/3.ans"), "kind = a.qst\n");
  EXPECT_EQ(file_bytes(dir_ / "deleted/3.line"), "3.doc    Third one  \r\n");  // the line as it stood
}

// The number of a deleted document is handed out again; when that one is
// deleted too, both are kept.
TEST_F(DeletionTest, AnEarlierDeletionOfTheSameNumberIsKept) {
  load("1.doc First\r\n2.doc Second\r\n");
  write(dir_ / "2.doc", "second\r\n");
  fs::create_directory(dir_ / "deleted");
  write(dir_ / "deleted/2.doc", "earlier\r\n");
  write(dir_ / "deleted/2.line", "2.doc Earlier\r\n");
  // Number 2 is held by a complete earlier deletion and 3 only by a lone answers file. One file is
  // enough to block a stem, so the new deletion must end up under 4.
  write(dir_ / "deleted/3.ans", "in the way\n");
  const Deletion deletion = delete_saved_document(package_, *reg_, 1);
  ASSERT_EQ(deletion.result, Deletion::DELETED);
  EXPECT_EQ(deletion.kept_as, "4");
  EXPECT_EQ(file_bytes(dir_ / "deleted/2.doc"), "earlier\r\n");
  EXPECT_EQ(file_bytes(dir_ / "deleted/4.doc"), "second\r\n");
  // Only the stem changes: the kept line still names 2.doc, the number the document had in the
  // register.
  EXPECT_EQ(file_bytes(dir_ / "deleted/4.line"), "2.doc Second\r\n");
  // The document had no answers file, so none may appear beside it.
  EXPECT_FALSE(fs::exists(dir_ / "deleted/4.ans"));
}

// A deletion never removes a document: when deleted/ cannot take its files
// it is refused with the reason, and the register keeps its line.
TEST_F(DeletionTest, WhenDeletedCannotTakeTheFilesNothingChanges) {
  // Three ways in which deleted/ cannot serve: a plain file of that name, a symbolic link to a
  // real directory, and a directory without write permission. The link must be refused although
  // its target exists.
  const std::function<void(const fs::path&)> blockers[] = {
      [&](const fs::path& p) { write(p, "a plain file\n"); },
      [&](const fs::path& p) { fs::create_directory_symlink(root_, p); },
      // Made by another user without write for this one (as a umask of 022
      // left it): permissions are enforced on the unprivileged user only.
      [&](const fs::path& p) { fs::create_directory(p), fs::permissions(p, fs::perms(0555)); },
  };
  for (const auto& block : blockers) {
    // Each round starts from a fresh package, so nothing left by the previous blocker can decide
    // the result.
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    load("1.doc First\r\n2.doc Second\r\n");
    write(dir_ / "2.doc", "second\r\n");
    write(dir_ / "2.ans", "kind = a.qst\n");
    block(dir_ / "deleted");
    // The callback reduces the outcome to one bool. The reason must begin with "deleted", so that
    // the user learns that the folder is at fault and not the register or the document.
    const bool refused = as_unprivileged_user(scratch_, [&] {
      const Deletion deletion = delete_saved_document(package_, *reg_, 1);
      return deletion.result == Deletion::FAILED && deletion.reason.starts_with("deleted");
    });
    EXPECT_TRUE(refused);
    // The single blanks show that the register was not even rewritten with the same entries.
    EXPECT_EQ(file_bytes(dir_ / "rev_leg.sys"), "1.doc First\r\n2.doc Second\r\n");
    EXPECT_EQ(file_bytes(dir_ / "2.doc"), "second\r\n");
    EXPECT_EQ(file_bytes(dir_ / "2.ans"), "kind = a.qst\n");
  }
}

// A file system with one inode left, as a full office disk has: the
// deletion's folder takes it, and then its files cannot be kept there.
TEST_F(DeletionTest, OutOfInodesTheDeletionIsRefused) {
  // The child gets its own mounts and reports only through its exit status: 0 for success, 1 for a
  // wrong result, 77 when the mount is not permitted. It leaves by _exit, so it does not run on
  // into the rest of the test program.
  const pid_t pid = ::fork();
  if (pid == 0) {
    // The new namespace is made private first, since a shared mount would otherwise pass the tmpfs
    // on to the parent's namespace.
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("quillo", dir_.c_str(), "tmpfs", 0, "nr_inodes=32,size=1m") != 0)
      ::_exit(77);
    // Comes after the mount, because the tmpfs hides whatever the package directory held before.
    load("1.doc First\r\n2.doc Second\r\n");
    write(dir_ / "2.doc", "second\r\n");
    int fillers = 0;
    while (::open((dir_ / ("f" + std::to_string(fillers))).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC,
                  0644) >= 0)
      ++fillers;
    ::unlink((dir_ / ("f" + std::to_string(fillers - 1))).c_str());
    const Deletion deletion = delete_saved_document(package_, *reg_, 1);
    // The refusal counts only if the document and the register are byte for byte as before.
    const bool kept = file_bytes(dir_ / "2.doc") == "second\r\n" &&
                      file_bytes(dir_ / "rev_leg.sys") == "1.doc First\r\n2.doc Second\r\n";
    // An expectation failing in the child would not reach the parent's report, so the details go
    // to stderr.
    std::fprintf(stderr, "result %d, reason %s\n", deletion.result, deletion.reason.c_str());
    ::_exit(deletion.result == Deletion::FAILED && kept ? 0 : 1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // Without the right to mount, the case cannot be set up, which is a skip and not a failure.
  if (WIFEXITED(status) && WEXITSTATUS(status) == 77)
    GTEST_SKIP() << "mounting a tmpfs needs CAP_SYS_ADMIN";
  // A child ended by a signal fails here too, as WIFEXITED is then false.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// A matching line comes back with its own spacing and its own line end, be it CRLF or LF. A last
// line without an end gets CRLF. When no line matches both name and description, one is composed
// from the entry with a single blank.
TEST(RegisterLineOf, TheLineAsItStandsWithItsEnd) {
  RegisterEntry second;
  std::snprintf(second.file_name.data(), second.file_name.size(), "2.doc");
  std::snprintf(second.description.data(), second.description.size(), "Second");
  const std::pair<const char*, const char*> cases[] = {
      {"1.doc First\r\n2.doc   Second\r\n3.doc Third\r\n", "2.doc   Second\r\n"},
      {"1.doc First\n2.doc Second\n", "2.doc Second\n"},
      {"1.doc First\r\n2.doc Second", "2.doc Second\r\n"},
      {"2.doc Second one\r\n", "2.doc Second\r\n"},  // no line reads so: written out
  };
  for (const auto& [text, line] : cases) EXPECT_EQ(register_line_of(text, second), line) << text;
}

TEST_F(DeletionTest, EntryZeroIsNeverDeleted) {
  load("1.doc First\r\n2.doc Second\r\n");
  write(dir_ / "1.doc", "text\r\n");
  // Index 0 is turned away before the table changes, so the count, the register and the file must
  // all be as they were.
  EXPECT_EQ(delete_saved_document(package_, *reg_, 0).result, Deletion::KEPT);
  EXPECT_EQ(reg_->count, 2);
  EXPECT_EQ(file_bytes(dir_ / "rev_leg.sys"), "1.doc First\r\n2.doc Second\r\n");
  EXPECT_TRUE(fs::exists(dir_ / "1.doc"));
}

TEST_F(DeletionTest, UnsafeNameLosesOnlyItsRegisterLine) {
  load("1.doc First\r\n../x.doc  evil\r\n");
  // Seen from the package directory, ../x.doc is this very file, so it would be moved or lost if
  // the register's name were used as a path.
  write(root_ / "x.doc", "not ours\r\n");
  ASSERT_EQ(delete_saved_document(package_, *reg_, 1).result, Deletion::LINE_ONLY);
  EXPECT_EQ(file_bytes(dir_ / "rev_leg.sys"), "1.doc  First\r\n");
  EXPECT_EQ(file_bytes(root_ / "x.doc"), "not ours\r\n");
}

TEST_F(DeletionTest, LinesAppendedSinceTheLoadSurviveADeletion) {
  load("1.doc First\r\n2.doc Second\r\n");
  // The table still has two entries while the file now has three lines, as after a save by another
  // program.
  std::ofstream(dir_ / "rev_leg.sys", std::ios::binary | std::ios::app) << "3.doc Third\r\n";
  // No 2.doc was written, and a missing document still counts as DELETED because nothing is left
  // behind.
  ASSERT_EQ(delete_saved_document(package_, *reg_, 1).result, Deletion::DELETED);
  EXPECT_EQ(file_bytes(dir_ / "rev_leg.sys"), "1.doc  First\r\n3.doc  Third\r\n");
}

TEST_F(DeletionTest, LinesBeyondTheFirstHundredAreKept) {
  std::string text;
  std::string rewritten;
  // Builds 105 lines and, beside them, the expected register: all but number 2, which is table
  // index 1, with two blanks after each name.
  for (int k = 1; k <= 105; ++k) {
    const std::string name = std::to_string(k) + ".doc";
    text += name + " Number " + std::to_string(k) + "\r\n";
    if (k != 2) rewritten += name + "  Number " + std::to_string(k) + "\r\n";
  }
  load(text);
  // The table is full, so the lines after its last entry exist only in the file. A register
  // rewritten from the table would lose them.
  ASSERT_EQ(reg_->count, REGISTER_ENTRIES);
  ASSERT_EQ(delete_saved_document(package_, *reg_, 1).result, Deletion::DELETED);
  EXPECT_EQ(file_bytes(dir_ / "rev_leg.sys"), rewritten);
}

TEST_F(DeletionTest, ADirectoryUnderTheDocumentsNameIsLeftAlone) {
  load("1.doc First\r\n2.doc Second\r\n");
  // The name is a saved document's, but what stands there is no regular file, so the line goes and
  // the directory stays.
  fs::create_directory(dir_ / "2.doc");
  ASSERT_EQ(delete_saved_document(package_, *reg_, 1).result, Deletion::LINE_ONLY);
  EXPECT_TRUE(fs::is_directory(dir_ / "2.doc"));
  EXPECT_EQ(file_bytes(dir_ / "rev_leg.sys"), "1.doc  First\r\n");
}

TEST_F(DeletionTest, FailedRewriteKeepsTheDocumentFile) {
  load("1.doc First\r\n2.doc Second\r\n");
  write(dir_ / "2.doc", "kept\r\n");
  // The register is gone and a directory stands in its place.
  fs::remove(dir_ / "rev_leg.sys");
  // With a directory in its place the register cannot be read or rewritten, and the deletion has
  // to fail before the document is moved.
  fs::create_directory(dir_ / "rev_leg.sys");
  const Deletion deletion = delete_saved_document(package_, *reg_, 1);
  EXPECT_EQ(deletion.result, Deletion::FAILED);
  EXPECT_FALSE(deletion.reason.empty());
  EXPECT_EQ(file_bytes(dir_ / "2.doc"), "kept\r\n");
}

TEST(DeletableDocumentName, OnlyANumberOtherThanZeroAndDotDoc) {
  struct Case { std::string_view name; bool deletable; };
  // Leading zeros are accepted, as in 0012.doc, but a number that is zero in any spelling is not.
  // The ending must be exactly ".doc" in lower case, with nothing but digits before it.
  for (const Case c : {Case{"1.doc", true}, Case{"0012.doc", true}, Case{"0.doc", false},
                       Case{"00.doc", false}, Case{".doc", false}, Case{"rev_leg.sys", false},
                       Case{"pre_leg.sys", false}, Case{"100.arm", false}, Case{"1.DOC", false},
                       Case{"1a.doc", false}, Case{"-1.doc", false}, Case{"1.doc.doc", false}}) {
    EXPECT_EQ(deletable_document_name(c.name), c.deletable) << c.name;
  }
}

// A corrupted or hand-edited line naming a package file: Alt-D on it takes
// out the line and leaves the file, so the next save cannot lose the register.
TEST_F(DeletionTest, ALineNamingAPackageFileLosesOnlyTheLine) {
  for (const char* name : {"rev_leg.sys", "pre_leg.sys", "100.arm", "0.doc"}) {
    // Adds the name to any failure message, since the same expectations run for four names.
    SCOPED_TRACE(name);
    load(std::string("1.doc First\r\n") + name + "  x\r\n");
    // For rev_leg.sys the file is the register that load has just written, so it must not be
    // overwritten here. Its contents are checked by the register comparison instead.
    if (std::string_view(name) != "rev_leg.sys") write(dir_ / name, "shipped\r\n");
    EXPECT_EQ(delete_saved_document(package_, *reg_, 1).result, Deletion::LINE_ONLY);
    EXPECT_EQ(file_bytes(dir_ / "rev_leg.sys"), "1.doc  First\r\n");
    if (std::string_view(name) != "rev_leg.sys") {
      EXPECT_EQ(file_bytes(dir_ / name), "shipped\r\n");
    }
  }
}

TEST_F(DeletionTest, EntryZerosFileIsNeverDeletedThroughAnotherLine) {
  // 7.doc would pass as a saved document's name. It is spared only because entry 0 uses it too, so
  // the second line goes and the guide stays.
  load("7.doc Guide\r\n7.doc Same file again\r\n");
  write(dir_ / "7.doc", "guide\r\n");
  EXPECT_EQ(delete_saved_document(package_, *reg_, 1).result, Deletion::LINE_ONLY);
  EXPECT_EQ(file_bytes(dir_ / "7.doc"), "guide\r\n");
}

// Another rev_qlo deleted the entry first: no error, the table shows what
// the register now holds, and the file (gone already) is not looked for.
TEST_F(DeletionTest, ALineAnotherSessionDeletedIsNoError) {
  load("1.doc First\r\n2.doc Second\r\n3.doc Third\r\n");
  // Stands for the other session's work: the second line is gone and a fourth has been added,
  // while this table still holds the three loaded entries.
  write(dir_ / "rev_leg.sys", "1.doc  First\r\n3.doc  Third\r\n4.doc  Fourth\r\n");
  EXPECT_EQ(delete_saved_document(package_, *reg_, 1).result, Deletion::ALREADY_DELETED);
  // "Fourth" was not in the table before, so its presence proves that the register was read again
  // and not just entry 1 dropped.
  EXPECT_EQ(descriptions(), (std::vector<std::string>{"First", "Third", "Fourth"}));
  EXPECT_EQ(file_bytes(dir_ / "rev_leg.sys"), "1.doc  First\r\n3.doc  Third\r\n4.doc  Fourth\r\n");
}

}  // namespace
