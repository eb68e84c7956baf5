/*
 * Runs set_up_package_dir against a small installation built on disk and checks what it leaves in
 * the user's directory. Each test makes its own Installation, changes shipped or user files
 * through its helpers, calls set_up once or more, and compares file contents, links and the
 * report. A repeated set_up on the same Installation stands for a later start of the launcher,
 * because the record of laid files stays in home between calls.
 */
#include "launcher/package_setup.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "storage/test_dir.h"

namespace fs = std::filesystem;

namespace {

// An installation in miniature: three programs and a shipped package with
// its seeds, in a TestDir beside the user's package directory.
struct Installation {
  // Declared first because files and home are initialized from it, and members are initialized in
  // declaration order.
  TestDir root;
  InstalledFiles files{.programs = root.root() / "programs", .shipped = root.root() / "shipped"};
  fs::path home = root.root() / "home";

  Installation() {
    fs::create_directories(files.programs);
    fs::create_directories(files.shipped);
    for (const char* program : {"docmenu", "pre_qlo", "rev_qlo"}) ship_program(program);
    ship("pre_leg.sys", "catalogue v1\r\n");
    ship("lease.qst", "lease v1\r\n");
    ship("rev_leg.sys", "0.doc  Instructions\r\n");
    ship("0.doc", "first document\r\n");
  }
  // Shipping a name again overwrites it, which is how a test plays an upgrade.
  void ship(const std::string& name, std::string_view bytes) const {
    root.write("shipped/" + name, bytes);
  }
  void ship_program(const std::string& name) const {
    root.write("programs/" + name, "#!/bin/sh\n");
    fs::permissions(files.programs / name, fs::perms::owner_all);
  }
  std::string user(const std::string& name) const { return root.read("home/" + name); }
  void user_writes(const std::string& name, std::string_view bytes) const {
    root.write("home/" + name, bytes);
  }
  SetupReport set_up() const { return set_up_package_dir(files, home); }
};

TEST(PackageSetup, AnEmptyPlaceGetsLinksSeedsAndShippedFiles) {
  Installation install;
  const SetupReport report = install.set_up();
  ASSERT_EQ(report.error, "");
  EXPECT_TRUE(report.kept.empty());
  for (const char* program : {"docmenu", "pre_qlo", "rev_qlo"}) {
    EXPECT_EQ(fs::read_symlink(install.home / program), install.files.programs / program);
  }
  EXPECT_EQ(install.user("rev_leg.sys"), "0.doc  Instructions\r\n");
  EXPECT_EQ(install.user("0.doc"), "first document\r\n");
  EXPECT_EQ(install.user("pre_leg.sys"), "catalogue v1\r\n");
  EXPECT_EQ(install.user("lease.qst"), "lease v1\r\n");
}

// An upgrade: new shipped files reach the directory, the user's own files
// and the shipped files they changed stay byte for byte.
TEST(PackageSetup, AnUpgradeRefreshesShippedFilesAndLeavesTheUsersAlone) {
  Installation install;
  ASSERT_EQ(install.set_up().error, "");
  // A line beyond the shipped seed shows whether the register survives, since seeds are laid only
  // where no register exists.
  const std::string users_register = "0.doc  Instructions\r\n1.doc  Lease for Smith\r\n";
  install.user_writes("rev_leg.sys", users_register);
  install.user_writes("1.doc", "the lease\r\n");
  install.user_writes("1.ans", "kind = lease.qst\n");
  install.user_writes("note.pad", "call Smith\r\n");
  install.user_writes("0.doc", "first document, annotated\r\n");
  install.user_writes("mine.qst", "a kind of my own\r\n");
  // These bytes match neither the hash recorded by the first set_up nor the v2 shipped below, so
  // the file counts as changed by the user.
  install.user_writes("lease.qst", "lease as I changed it\r\n");

  install.ship("pre_leg.sys", "catalogue v2\r\n");
  install.ship("lease.qst", "lease v2\r\n");
  // Absent from both the directory and the record, so it is laid as a new file.
  install.ship("deed.qst", "deed v2\r\n");
  install.ship("rev_leg.sys", "0.doc  Instructions v2\r\n");
  const SetupReport report = install.set_up();

  ASSERT_EQ(report.error, "");
  // Only lease.qst is listed: seeds are skipped before the comparison, and mine.qst is never
  // visited because the refresh walks the shipped directory.
  EXPECT_EQ(report.kept, std::vector<std::string>{"lease.qst"});
  EXPECT_EQ(install.user("pre_leg.sys"), "catalogue v2\r\n");
  EXPECT_EQ(install.user("deed.qst"), "deed v2\r\n");
  EXPECT_EQ(install.user("lease.qst"), "lease as I changed it\r\n");
  EXPECT_EQ(install.user("rev_leg.sys"), users_register);
  EXPECT_EQ(install.user("1.doc"), "the lease\r\n");
  EXPECT_EQ(install.user("1.ans"), "kind = lease.qst\n");
  EXPECT_EQ(install.user("note.pad"), "call Smith\r\n");
  EXPECT_EQ(install.user("0.doc"), "first document, annotated\r\n");
  EXPECT_EQ(install.user("mine.qst"), "a kind of my own\r\n");

  // Still changed at the next upgrade: still kept.
  install.ship("lease.qst", "lease v3\r\n");
  // Keeping a file leaves its recorded hash at that of v1, so the user's text still differs from
  // the record and is kept again.
  EXPECT_EQ(install.set_up().kept, std::vector<std::string>{"lease.qst"});
}

// A directory laid out by an older layout: copies of the programs, shipped
// files of an older version and no record of what was laid.
TEST(PackageSetup, AnOlderLayoutGetsLinksAndTheNewShippedFiles) {
  Installation install;
  fs::create_directories(install.home);
  // A regular file rather than a link, so the set-up has to rename a new link over it.
  install.user_writes("pre_qlo", "an old copy");
  // With no record entry for the name, differing contents are taken as laid earlier and replaced,
  // not reported as kept.
  install.user_writes("pre_leg.sys", "catalogue v0\r\n");
  install.user_writes("rev_leg.sys", "0.doc  Instructions\r\n");
  const SetupReport report = install.set_up();
  ASSERT_EQ(report.error, "");
  EXPECT_EQ(fs::read_symlink(install.home / "pre_qlo"), install.files.programs / "pre_qlo");
  EXPECT_EQ(install.user("pre_leg.sys"), "catalogue v1\r\n");
  EXPECT_FALSE(fs::exists(install.home / "0.doc"));  // the register was there: no seeding
}

TEST(PackageSetup, FailuresNameThePath) {
  Installation install;
  install.root.write("home", "a file where the directory belongs");
  // Finding the text at position 0 checks the prefix only, leaving out the system's reason that
  // follows the path.
  EXPECT_EQ(install.set_up().error.rfind("cannot make the package directory " + install.home.string(), 0), 0u);

  Installation missing;
  // Programs are linked before anything is seeded or refreshed, so the missing target ends the
  // set-up at that stage.
  fs::remove(missing.files.programs / "rev_qlo");
  EXPECT_EQ(missing.set_up().error,
            "cannot find the program " + (missing.files.programs / "rev_qlo").string() +
                ": No such file or directory");
}

}  // namespace
