// The command line over a package directory with things planted in it: links
// in place of the user's files, FIFOs and devices in place of any file, and
// outputs (-o) that are devices or FIFOs. Nothing a link points to is shown
// or put back, nothing waits on a FIFO, and no device is ever replaced.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/cli/run_quillo.h"
#include "tests/harness/terminal.h"

namespace {

namespace fs = std::filesystem;

class PlantedFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.write("rev_leg.sys", harness::crlf("3.doc Bill of sale\n"));
    dir_.write("3.doc", harness::crlf("The sale\n"));
    outside_.write("secret", "SECRET\n");
  }
  QuilloRun quillo(std::vector<std::string> args) {
    args.insert(args.begin() + 1, {"--package", dir_.path()});
    return run_quillo(args);
  }
  void plant_link(const std::string& name) {
    fs::remove(path(name));
    fs::create_symlink(outside_.path() + "/secret", path(name));
  }
  std::string path(const std::string& name) const { return dir_.path() + "/" + name; }
  harness::TempDir dir_;
  harness::TempDir outside_;
};

TEST_F(PlantedFiles, LinksInPlaceOfTheRegisterOrADocumentAreRefusedByName) {
  plant_link("3.doc");
  QuilloRun run = quillo({"export", "3"});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("3.doc: it is a symbolic link, never followed"), std::string::npos)
      << run.err;

  plant_link("rev_leg.sys");
  run = quillo({"list"});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.out.find("SECRET"), std::string::npos) << run.out;
  EXPECT_NE(run.err.find("rev_leg.sys: it is a symbolic link"), std::string::npos) << run.err;
}

TEST_F(PlantedFiles, RestoreRefusesALinkInDeletedAndListsOnlyPlainFiles) {
  fs::create_directory(path("deleted"));
  dir_.write("deleted/5.line", "5.doc Planted\r\n");
  plant_link("deleted/5.doc");
  EXPECT_EQ(quillo({"deleted"}).out.find("Planted"), std::string::npos);
  const QuilloRun run = quillo({"restore", "5"});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.err.find("deleted/5.doc: it is a symbolic link"), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(fs::symlink_status(path("5.doc"))));
  EXPECT_EQ(read_file(path("rev_leg.sys")), harness::crlf("3.doc Bill of sale\n"));

  // The folder itself planted as a link to another one.
  fs::rename(path("deleted"), outside_.path() + "/elsewhere");
  fs::create_directory_symlink(outside_.path() + "/elsewhere", path("deleted"));
  const QuilloRun linked = quillo({"restore", "5"});
  EXPECT_EQ(linked.exit_code, 1);
  EXPECT_NE(linked.err.find("deleted: it is a symbolic link"), std::string::npos) << linked.err;
}

// A FIFO nobody writes to would hang the reader; /dev/zero would never end.
TEST_F(PlantedFiles, CheckAndAssembleRefuseAFifoOrADeviceAsAPackageFile) {
  harness::TempDir planted;
  const std::string package = planted.path();
  copy_package(package);
  fs::remove(package + "/pre_leg.sys");
  ASSERT_EQ(::mkfifo((package + "/pre_leg.sys").c_str(), 0600), 0);
  QuilloRun run = run_quillo({"check", package});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.err.find("pre_leg.sys: the catalogue cannot be read: it is no plain file"),
            std::string::npos)
      << run.err;

  fs::remove(package + "/pre_leg.sys");
  fs::create_symlink("/dev/zero", package + "/pre_leg.sys");
  run = run_quillo({"check", package});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.err.find("pre_leg.sys: the catalogue cannot be read: it is no plain file"),
            std::string::npos)
      << run.err;

  harness::TempDir fresh_dir;
  const std::string fresh = fresh_dir.path();
  copy_package(fresh);
  fs::remove(fresh + "/100.arm");
  ASSERT_EQ(::mkfifo((fresh + "/100.arm").c_str(), 0600), 0);
  dir_.write("n.ans", "kind = promnote.qst\n");
  run = run_quillo(
      {"assemble", "--package", fresh, "--answers", dir_.path() + "/n.ans", "--allow-missing"});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.err.find("100.arm: it is no plain file"), std::string::npos) << run.err;
}

struct Output {
  const char* name;
  mode_t type;
  dev_t device;
  int exit_code;
};

// An ordinary program writes through a device or a FIFO named as its output;
// replacing it by a file would break whatever else uses it.
TEST_F(PlantedFiles, OutputOntoADeviceOrAFifoWritesThroughItAndLeavesItThere) {
  const Output outputs[] = {
      {"fifo", S_IFIFO, 0, 0},
      {"nul", S_IFCHR, makedev(1, 3), 0},   // as /dev/null
      {"full", S_IFCHR, makedev(1, 7), 1},  // as /dev/full: every write fails
  };
  for (const Output& o : outputs) {
    SCOPED_TRACE(o.name);
    const std::string out = path(o.name);
    if (::mknod(out.c_str(), o.type | 0666, o.device) != 0) {
      std::printf("no %s: mknod needs a privilege here\n", o.name);
      continue;
    }
    // A reader holds the FIFO open, so the writer neither waits nor fails.
    const int reader = o.type == S_IFIFO ? ::open(out.c_str(), O_RDONLY | O_NONBLOCK) : -1;
    const QuilloRun run = quillo({"export", "3", "-o", out});
    EXPECT_EQ(run.exit_code, o.exit_code) << run.err;
    struct stat st {};
    ASSERT_EQ(::lstat(out.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & S_IFMT, o.type);
    if (reader >= 0) {
      char got[64] = {};
      EXPECT_EQ(::read(reader, got, sizeof got), 9);
      EXPECT_EQ(std::string(got), "The sale\n");
      ::close(reader);
    }
  }
  if (::geteuid() == 0) {
    EXPECT_EQ(quillo({"export", "3", "-o", "/dev/null"}).exit_code, 0);
    struct stat st {};
    ASSERT_EQ(::lstat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode)) << "/dev/null replaced";
  }
}

}  // namespace
