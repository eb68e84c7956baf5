/*
 * Checks how the QUILLO environment variable becomes a package location, and which path each kind
 * of file then gets. The variable belongs to the whole process and read_quillo looks at it on each
 * call, so a test sets it first, then reads the location and compares its directory, its
 * two_diskette flag or the paths built from it.
 */
#include "storage/startup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

namespace {

// Each test sets QUILLO as it needs; the caller's value is put back
// afterwards.
class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Copied into a string, since a later setenv may invalidate the pointer getenv gave.
    if (const char* v = std::getenv("QUILLO")) saved_ = v;
  }
  void TearDown() override {
    if (saved_) setenv("QUILLO", saved_->c_str(), 1);
    else
      unsetenv("QUILLO");
  }
  static void set_quillo(const char* value) {
    if (value) setenv("QUILLO", value, 1);
    else unsetenv("QUILLO");
  }

 private:
  // Empty when QUILLO was not set, which differs from set to "": the first is unset again, the
  // second set to "".
  std::optional<std::string> saved_;
};

struct QuilloCase {
  const char* value;  // nullptr: not set
  const char* dir;
  bool marker;
};

TEST_F(StartupTest, QuilloGivesTheInstallDirectoryAndTheMarker) {
  const QuilloCase cases[] = {
      {nullptr, "", false},
      {"", "", false},  // set but empty: still the current directory
      {"/opt/quillo/", "/opt/quillo/", false},
      {"/home/ann/quillo", "/home/ann/quillo/", false},
      {"/mnt/a/quillo2/", "/mnt/a/quillo/", true},
      {"/mnt/a/quillo2x", "/mnt/a/quillo/", true},  // any last character goes
      {"2/", "/", true},
      {"2", "2/", false},  // one character never carries the marker
      {"/", "/", false},
      {"/srv/quillo2", "/srv/quillo2/", false},  // '2' last, not last but one
  };
  for (const auto& c : cases) {
    // The directory must come out the same in both modes; the marker is cut off even when the mode
    // is dropped.
    for (FloppyModeUse keep : {KEEP_FLOPPY_MODE, DROP_FLOPPY_MODE}) {
      set_quillo(c.value);
      const PackageLocation package = read_quillo(keep);
      const std::string shown = c.value ? c.value : "(unset)";
      EXPECT_EQ(package.dir, c.dir) << shown;
      // DROP_FLOPPY_MODE is false, so the flag is expected only for a marked value read with
      // KEEP_FLOPPY_MODE.
      EXPECT_EQ(package.two_diskette, c.marker && keep) << shown << " keep=" << keep;
    }
  }
}

TEST_F(StartupTest, LongQuilloIsAcceptedWhole) {
  const std::string longer(200, 'q');
  set_quillo(("/" + longer).c_str());
  EXPECT_EQ(read_quillo(KEEP_FLOPPY_MODE).dir, "/" + longer + "/");
}

TEST_F(StartupTest, EveryFileTakesTheInstallDirectoryWithoutTheMarker) {
  set_quillo("/opt/quillo");
  const PackageLocation package = read_quillo(KEEP_FLOPPY_MODE);
  for (auto kind : {PackageFile::CATALOGUE, PackageFile::QUESTIONNAIRE, PackageFile::INFORMATION,
                    PackageFile::TEMPLATE_PART, PackageFile::REGISTER_FILE,
                    PackageFile::SAVED_DOCUMENT, PackageFile::NOTE_PAD, PackageFile::PROGRAM}) {
    EXPECT_EQ(package.path(kind, "x.y"), "/opt/quillo/x.y");
  }
  // Without QUILLO the directory is empty, so the path is the bare name, relative to the current
  // directory.
  set_quillo(nullptr);
  EXPECT_EQ(read_quillo(KEEP_FLOPPY_MODE).path(PackageFile::PROGRAM, "pre_qlo"), "pre_qlo");
}

TEST_F(StartupTest, TwoDisketteModeSplitsTheFilesOverTheDrives) {
  struct Case {
    PackageFile kind;
    const char* name;
    const char* path;
  };
  const Case cases[] = {
      {PackageFile::CATALOGUE, "pre_leg.sys", "/mnt/b/quillo/pre_leg.sys"},
      {PackageFile::QUESTIONNAIRE, "will.qst", "/mnt/b/quillo/will.qst"},
      {PackageFile::TEMPLATE_PART, "12.arm", "/mnt/b/quillo/12.arm"},
      {PackageFile::INFORMATION, "info.txt", "/mnt/a/quillo/info.txt"},
      {PackageFile::REGISTER_FILE, "rev_leg.sys", "/mnt/a/quillo/rev_leg.sys"},
      {PackageFile::SAVED_DOCUMENT, "3.doc", "/mnt/a/quillo/3.doc"},
      {PackageFile::NOTE_PAD, "note.pad", "/mnt/a/quillo/note.pad"},
      {PackageFile::PROGRAM, "rev_qlo", "/mnt/a/quillo/rev_qlo"},
  };
  // This value lies under neither /mnt/a nor /mnt/b, which shows that the split paths do not come
  // from the directory it names.
  set_quillo("/media/usb/quillo2/");
  const PackageLocation split = read_quillo(KEEP_FLOPPY_MODE);
  ASSERT_TRUE(split.two_diskette);
  for (const auto& c : cases) EXPECT_EQ(split.path(c.kind, c.name), c.path);

  // The review program keeps no mode: the fixed-up value serves every file.
  const PackageLocation one = read_quillo(DROP_FLOPPY_MODE);
  // The same table serves again, but only its kinds and names: "will.qst" is now expected at
  // "/media/usb/quillo/will.qst".
  for (const auto& c : cases) {
    EXPECT_EQ(one.path(c.kind, c.name), std::string("/media/usb/quillo/") + c.name);
  }
}

}  // namespace
