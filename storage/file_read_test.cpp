// What the package's readers refuse: links where the user's files should
// be, anything that is no plain file (a FIFO must never make a read wait),
// and files larger than their kind, before a byte of them is read.
#include "storage/file_read.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "storage/line_file.h"
#include "storage/test_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr FileKind SMALL{.limit = 8, .name = "a small file"};
constexpr FileKind SMALL_FOLLOWED{.limit = 8, .links_followed = true, .name = "a small file"};

struct Planted {
  const char* name;
  const FileKind* kind;
  int error;  // 0: read
  const char* reason;
};

class Planting : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.write("plain", "12345678");
    dir.write("large", "123456789");
    fs::create_symlink(dir.path("plain"), dir.path("link"));
    ASSERT_EQ(::mkfifo(dir.path("fifo").c_str(), 0600), 0);
    fs::create_directory(dir.path("folder"));
    fs::create_symlink("/dev/zero", dir.path("zero"));
  }
  TestDir dir;
};

TEST_F(Planting, EachReaderRefusesWhatIsNoPlainFileOfItsKind) {
  const Planted cases[] = {
      {"plain", &SMALL, 0, ""},
      {"link", &SMALL, READ_LINK, "it is a symbolic link, never followed"},
      {"link", &SMALL_FOLLOWED, 0, ""},
      {"fifo", &SMALL_FOLLOWED, READ_NOT_PLAIN, "it is no plain file (a device or a pipe)"},
      {"zero", &SMALL_FOLLOWED, READ_NOT_PLAIN, "it is no plain file"},
      {"zero", &SMALL, READ_LINK, "it is a symbolic link"},
      {"folder", &SMALL_FOLLOWED, EISDIR, "it is a folder"},
      {"large", &SMALL, READ_TOO_LARGE, "it is larger than a small file can be (8 bytes)"},
      {"missing", &SMALL, ENOENT, "No such file"},
  };
  for (const Planted& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.kind->links_followed ? " followed" : ""));
    const std::string path = dir.path(c.name);
    errno = 0;
    const auto bytes = read_whole_file(path, *c.kind);
    EXPECT_EQ(bytes.has_value(), c.error == 0);
    if (!bytes) {
      EXPECT_EQ(errno, c.error);
    }
    EXPECT_EQ(read_refusal(path, *c.kind).rfind(c.reason, 0), 0u) << read_refusal(path, *c.kind);
    DosTextReader lines(path, *c.kind);
    EXPECT_EQ(lines.is_open(), c.error == 0);
    auto table = std::make_unique<LineTable>();
    EXPECT_EQ(load_lines(path, *table, *c.kind), c.error == 0 ? 1 : 0);
  }
}

TEST_F(Planting, ASparseGiantIsRefusedWithoutBeingRead) {
  // Reading it would take gigabytes of memory: the size is what refuses it.
  const std::string path = dir.path("3.ans");
  ASSERT_EQ(::truncate(dir.write("3.ans", "").c_str(), off_t{3} << 30), 0);
  EXPECT_FALSE(read_whole_file(path, ANSWER_FILE));
  EXPECT_EQ(errno, READ_TOO_LARGE);
  EXPECT_EQ(read_refusal(path, ANSWER_FILE), "it is larger than an answer file can be (1 MiB)");
}

TEST(LineReaderLimit, AFileThatGrowsPastItsLimitReadsAsFailed) {
  // The size is checked at the open; the reader stops at the limit as well,
  // for a file that grows while it is read (shown here by a file handed over).
  TestDir dir;
  const std::string path = dir.write("f", "abcdefghij\n");
  DosTextReader capped(std::fopen(path.c_str(), "rb"), 5);
  std::array<char, 32> line{};
  while (capped.read_line(line.data(), static_cast<int>(line.size())) > 0) {
  }
  EXPECT_TRUE(capped.failed());
  DosTextReader roomy(std::fopen(path.c_str(), "rb"), 11);
  EXPECT_EQ(roomy.read_line(line.data(), static_cast<int>(line.size())), 11);
  EXPECT_EQ(roomy.read_line(line.data(), static_cast<int>(line.size())), 0);
  EXPECT_FALSE(roomy.failed());
}

}  // namespace
