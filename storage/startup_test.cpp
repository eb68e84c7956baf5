#include "storage/startup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

namespace {

// Each test sets QUILLO as it needs; the caller's value and the process-wide
// start-up values are put back afterwards.
class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* v = std::getenv("QUILLO")) saved_ = v;
  }
  void TearDown() override {
    if (saved_) setenv("QUILLO", saved_->c_str(), 1);
    else unsetenv("QUILLO");
    install_dir.clear();
    floppy_mode = false;
    subtitle.clear();
  }
  static void set_quillo(const char* value) {
    if (value) setenv("QUILLO", value, 1);
    else unsetenv("QUILLO");
  }

 private:
  std::optional<std::string> saved_;
};

struct QuilloCase {
  const char* value;  // nullptr: not set
  const char* install_dir;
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
    for (bool keep : {true, false}) {
      set_quillo(c.value);
      floppy_mode = !keep;  // must be overwritten either way
      read_quillo(keep);
      const std::string shown = c.value ? c.value : "(unset)";
      EXPECT_EQ(install_dir, c.install_dir) << shown;
      EXPECT_EQ(floppy_mode, c.marker && keep) << shown << " keep=" << keep;
    }
  }
}

TEST_F(StartupTest, LongQuilloIsAcceptedWhole) {
  const std::string longer(200, 'q');
  set_quillo(("/" + longer).c_str());
  read_quillo(true);
  EXPECT_EQ(install_dir, "/" + longer + "/");
}

TEST_F(StartupTest, EveryFileTakesTheInstallDirectoryWithoutTheMarker) {
  set_quillo("/opt/quillo");
  read_quillo(true);
  for (auto kind : {PackageFile::catalogue, PackageFile::questionnaire, PackageFile::information,
                    PackageFile::template_part, PackageFile::register_file,
                    PackageFile::saved_document, PackageFile::note_pad, PackageFile::program}) {
    EXPECT_EQ(file_path(kind, "x.y"), "/opt/quillo/x.y");
  }
  set_quillo(nullptr);
  read_quillo(true);
  EXPECT_EQ(file_path(PackageFile::program, "pre_qlo"), "pre_qlo");
}

TEST_F(StartupTest, TwoDisketteModeSplitsTheFilesOverTheDrives) {
  struct Case {
    PackageFile kind;
    const char* name;
    const char* path;
  };
  const Case cases[] = {
      {PackageFile::catalogue, "pre_leg.sys", "/mnt/b/quillo/pre_leg.sys"},
      {PackageFile::questionnaire, "will.qst", "/mnt/b/quillo/will.qst"},
      {PackageFile::template_part, "12.arm", "/mnt/b/quillo/12.arm"},
      {PackageFile::information, "info.txt", "/mnt/a/quillo/info.txt"},
      {PackageFile::register_file, "rev_leg.sys", "/mnt/a/quillo/rev_leg.sys"},
      {PackageFile::saved_document, "3.doc", "/mnt/a/quillo/3.doc"},
      {PackageFile::note_pad, "note.pad", "/mnt/a/quillo/note.pad"},
      {PackageFile::program, "rev_qlo", "/mnt/a/quillo/rev_qlo"},
  };
  set_quillo("/media/usb/quillo2/");
  read_quillo(true);
  ASSERT_TRUE(floppy_mode);
  for (const auto& c : cases) EXPECT_EQ(file_path(c.kind, c.name), c.path);

  // The review program keeps no mode: the fixed-up value serves every file.
  read_quillo(false);
  for (const auto& c : cases) {
    EXPECT_EQ(file_path(c.kind, c.name), std::string("/media/usb/quillo/") + c.name);
  }
}

TEST_F(StartupTest, SubtitleComesFromExactlyOneArgument) {
  struct Case {
    std::vector<std::string> args;
    const char* subtitle;
  };
  const Case cases[] = {
      {{"pre_qlo", "Sales@Contract"}, "Sales Contract"},
      {{"pre_qlo", "@@a@"}, "  a "},
      {{"pre_qlo", ""}, ""},
      {{"pre_qlo"}, ""},
      {{"pre_qlo", "Sales", "Contract"}, ""},
  };
  for (const auto& c : cases) {
    std::vector<char*> argv;
    auto args = c.args;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    subtitle = "left over";
    take_subtitle(static_cast<int>(args.size()), argv.data());
    EXPECT_EQ(subtitle, c.subtitle) << args.size() << " arguments";
  }
}

TEST_F(StartupTest, EncodedSubtitleTravelsAsOneArgumentAndComesBack) {
  EXPECT_EQ(encode_subtitle(""), "");
  EXPECT_EQ(encode_subtitle("Last Will  and Testament"), "Last@Will@@and@Testament");

  std::string encoded = encode_subtitle("Lease of a Flat");
  std::string program = "rev_qlo";
  char* argv[] = {program.data(), encoded.data(), nullptr};
  take_subtitle(2, argv);
  EXPECT_EQ(subtitle, "Lease of a Flat");
}

}  // namespace
