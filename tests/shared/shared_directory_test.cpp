// Two users of one group on one set-group-ID package directory, each with
// the umask most systems give (022), which alone would keep the group from
// writing: each sets the directory up, saves, edits, deletes and restores
// the other's documents and writes back the shared note pad, and nothing
// is lost.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "document_screens/note_pad_file.h"
#include "launcher/package_setup.h"
#include "review/deletion.h"
#include "storage/deleted_folder.h"
#include "storage/file_read.h"
#include "storage/register.h"
#include "storage/save_file.h"
#include "storage/test_dir.h"

namespace {

namespace fs = std::filesystem;

// Root prepares an installation and a group-owned package directory, and each later step then runs
// under one of the two user ids, with both sharing this group. The steps depend on their order:
// document numbers come from the order of the saves, and later steps find documents by the
// descriptions earlier ones gave. Helpers return plain success values that the test asserts on,
// and root at the end reads the files, their group and their modes directly.
constexpr gid_t OFFICE = 64000;
constexpr uid_t ANN = 64001;
constexpr uid_t BOB = 64002;

bool as_user(uid_t user, const std::function<bool()>& work) {
  return as_member_of(OFFICE, user, work);
}

class SharedDirectory : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "acting as two users of one group needs root";
    // The two users are neither root nor in its group, so they need the read and search bits for
    // others to reach anything below.
    fs::permissions(scratch_.root(), fs::perms(0755));
    fs::create_directories(installed_.programs);
    fs::create_directories(installed_.shipped);
    for (const char* program : {"docmenu", "pre_qlo", "rev_qlo"})
      scratch_.write(std::string("bin/") + program, "");
    scratch_.write("share/rev_leg.sys", "0.doc Guide\r\n");
    scratch_.write("share/0.doc", "guide\r\n");
    scratch_.write("share/pre_leg.sys", "shipped catalogue\r\n");
    fs::create_directory(package_);
    ASSERT_EQ(::chown(package_.c_str(), 0, OFFICE), 0);
    // Root owns the directory, so the users can write only through the group bits; set-group-ID
    // gives new entries this directory's group instead of their creator's.
    fs::permissions(package_, fs::perms(02775));
  }

  // Builds a one-line document. The table is static and reused, but count = 1 and the fresh
  // terminator hide whatever a previous call left. The copy has no bounds check, so text must be
  // shorter than the table's buffer.
  bool save(const std::string& text, const std::string& description,
            const std::string& answers) const {
    static LineTable document;
    text.copy(document.text.data(), text.size());
    document.text[text.size()] = '\0';
    document.line[0] = document.text.data();
    document.count = 1;
    return write_saved_document(office_, document, description, answers).saved;
  }

  // E on a saved document: its answers, read by the other user, saved anew.
  bool edit(const std::string& answers_name, const std::string& description) const {
    // Unreadable answers make the edit fail before anything is saved.
    const auto answers = read_whole_file(office_.dir + answers_name, ANSWER_FILE);
    return answers && save("edited", description, *answers);
  }

  // Deletes the first entry with this description; a register that does not load, or no match,
  // gives false. The search starts at 1, so entry 0 can't be deleted here.
  bool delete_described(const std::string& description) const {
    static Register reg;
    if (!load_register(office_.dir + "rev_leg.sys", reg)) return false;
    for (int i = 1; i < reg.count; ++i) {
      if (description == reg.entry[i].description.data())
        return delete_saved_document(office_, reg, i).result == Deletion::DELETED;
    }
    return false;
  }

  bool write_pad(const std::string& notes) const {
    const std::string path = office_.dir + "note.pad";
    // Members are initialised in order, so pad may read the disk member just set; a pad that could
    // not be read counts as empty.
    const NotePadOrigin origin{.disk = read_note_pad(path), .pad = origin.disk.value_or("")};
    // Held until the function returns, so it covers the write-back.
    const RegisterLock lock(office_.dir + "rev_leg.sys", O_RDONLY);
    return static_cast<bool>(write_back_note_pad(path, notes, origin).outcome);
  }

  bool set_up() const { return set_up_package_dir(installed_, package_).error.empty(); }

  // The register's file for a description, exactly once; "" when not so.
  std::string file_of(const std::string& description) const {
    std::string found;
    const auto entries = read_register_entries(office_.dir + "rev_leg.sys");
    for (const RegisterEntry& e : entries.value_or(std::vector<RegisterEntry>{})) {
      if (description != e.description.data()) continue;
      // A second match gives the same "" as no match, so a duplicated entry fails the comparison
      // too.
      if (!found.empty()) return "";
      found = e.file_name.data();
    }
    return found;
  }

  // Declaration order matters: the paths below are built from this member.
  TestDir scratch_;
  const fs::path package_ = scratch_.root() / "office";
  const PackageLocation office_ = PackageLocation::directory(package_.string());
  const InstalledFiles installed_{.programs = scratch_.root() / "bin",
                                  .shipped = scratch_.root() / "share"};
};

TEST_F(SharedDirectory, TwoUsersOfTheGroupDoEverythingWithEachOthersDocuments) {
  ASSERT_TRUE(as_user(ANN, [&] { return set_up(); }));
  ASSERT_TRUE(as_user(BOB, [&] { return set_up(); }))
      << "the second user refreshes what the first laid";
  ASSERT_TRUE(
      as_user(ANN, [&] { return save("ann's note", "Ann's note", "kind = promnote.qst\n"); }));
  ASSERT_TRUE(
      as_user(BOB, [&] { return save("bob's lease", "Bob's lease", "kind = lease.qst\n"); }));
  // Turns "1.doc" into "1.ans": four characters from index 1 are replaced, which suits one-digit
  // numbers only. An empty name would make replace throw.
  ASSERT_TRUE(as_user(
      BOB, [&] { return edit(file_of("Ann's note").replace(1, 4, ".ans"), "Ann's, by Bob"); }));
  ASSERT_TRUE(as_user(
      ANN, [&] { return edit(file_of("Bob's lease").replace(1, 4, ".ans"), "Bob's, by Ann"); }));
  ASSERT_TRUE(as_user(BOB, [&] { return delete_described("Ann's note"); }));
  ASSERT_TRUE(as_user(ANN, [&] { return delete_described("Bob's lease"); }))
      << "into the folder the other made";
  // A restored document must get its old number back, although 3 and 4 have been saved meanwhile.
  ASSERT_TRUE(as_user(ANN, [&] { return restore_deleted(office_, "2").number == 2; }));
  ASSERT_TRUE(as_user(BOB, [&] { return restore_deleted(office_, "1").number == 1; }));
  ASSERT_TRUE(as_user(ANN, [&] { return write_pad("ann's notes\r\n"); }));
  ASSERT_TRUE(as_user(BOB, [&] { return write_pad("bob's notes\r\n"); }));
  // This is document 4, which stays deleted and is looked for in the deleted folder below.
  ASSERT_TRUE(as_user(ANN, [&] { return delete_described("Bob's, by Ann"); }));

  for (const auto& [description, name, text, answers] :
       {std::tuple{"Ann's note", "1.doc", "ann's note\r\n", "kind = promnote.qst\n"},
        std::tuple{"Bob's lease", "2.doc", "bob's lease\r\n", "kind = lease.qst\n"},
        std::tuple{"Ann's, by Bob", "3.doc", "edited\r\n", "kind = promnote.qst\n"}}) {
    EXPECT_EQ(file_of(description), name);
    EXPECT_EQ(file_bytes(package_ / name), text);
    EXPECT_EQ(file_bytes(package_ / fs::path(name).replace_extension(".ans")), answers);
  }
  EXPECT_EQ(file_bytes(package_ / "deleted/4.doc"), "edited\r\n");
  EXPECT_EQ(file_bytes(package_ / "note.pad"), "bob's notes\r\n");
  // Everything made there is the office's and open to it.
  for (const auto& e : fs::recursive_directory_iterator(package_)) {
    struct stat st {};
    ASSERT_EQ(::lstat(e.path().c_str(), &st), 0);
    if (S_ISLNK(st.st_mode)) continue;
    EXPECT_EQ(st.st_gid, OFFICE) << e.path();
    // 060 is group read and write: mode 0664 passes, while 0644, which umask 022 alone would
    // leave, gives 040 and fails.
    EXPECT_EQ(st.st_mode & 060, 060u) << e.path();
    if (S_ISDIR(st.st_mode)) {
      // A subfolder without this bit would give files made in it their creator's own group.
      EXPECT_NE(st.st_mode & S_ISGID, 0u) << e.path();
    }
  }
}

}  // namespace
