// The register: reading it, numbering and appending a save, rewriting it
// after a deletion, and the lock that keeps two programs from colliding.
#include "storage/register.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "storage/file_read.h"
#include "storage/register_lock.h"
#include "storage/test_dir.h"

namespace {

// Runs the register's operations on real files in a test directory and compares the bytes they
// leave behind. Most cases write a register text, call one operation, then look at contents() or
// at the number the next save would get. next_number(), save() and rewrite_register take the lock
// themselves, so a test that still holds an addition must not call them: the process would wait
// for itself without end. Two cases fork a child, because only a second process can wait while the
// test goes on.
class RegisterFile : public ::testing::Test {
 protected:
  std::string path() const { return dir.path(REGISTER_NAME); }
  void write(std::string_view bytes) const { dir.write(REGISTER_NAME, bytes); }
  std::string contents() const { return dir.read(REGISTER_NAME); }
  // Begins an addition and abandons it, so no line is written and the same number comes again next
  // time; -1 when it cannot begin.
  long next_number() const {
    auto addition = RegisterAddition::begin(path());
    return addition ? addition->number() : -1;
  }
  void save(std::string_view description) const {
    auto addition = RegisterAddition::begin(path());
    // A failed ASSERT returns from save() alone; the calling test runs on.
    ASSERT_TRUE(addition);
    ASSERT_TRUE(addition->append(description));
  }
  std::unique_ptr<Register> load() const {
    auto reg = std::make_unique<Register>();
    // EXPECT, because ASSERT does not compile in a function that returns a value.
    EXPECT_TRUE(load_register(path(), *reg));
    return reg;
  }
  static RegisterEntry entry(const char* name, const char* description) {
    RegisterEntry e;
    // The arrays start zeroed and are longer than these limits (16 and 74), so a cut text still
    // ends in a NUL.
    std::strncpy(e.file_name.data(), name, 15);
    std::strncpy(e.description.data(), description, 71);
    return e;
  }
  TestDir dir;
};

TEST_F(RegisterFile, LoadsEntries) {
  // The third name has 17 letters: 15 fill the file name and "pq" goes over into the description.
  write("1.doc First\r\n2.doc   Second one\r\nabcdefghijklmnopq rest\r\n");
  auto reg = load();
  ASSERT_EQ(reg->count, 3);
  EXPECT_STREQ(reg->entry[0].file_name.data(), "1.doc");
  EXPECT_STREQ(reg->entry[0].description.data(), "First");
  EXPECT_STREQ(reg->entry[1].description.data(), "Second one");
  EXPECT_STREQ(reg->entry[2].file_name.data(), "abcdefghijklmno");
  EXPECT_STREQ(reg->entry[2].description.data(), "pq rest");
}

TEST_F(RegisterFile, LongLinesArePiecesAndOnlyAHundredAreKept) {
  std::string text = "1.doc " + std::string(90, 'd') + "\r\n";  // 96 characters: two pieces
  for (int i = 2; i <= 120; ++i) text += std::to_string(i) + ".doc D" + std::to_string(i) + "\r\n";
  write(text);
  auto reg = load();
  EXPECT_EQ(reg->count, REGISTER_ENTRIES);
  // The first piece holds "1.doc " and 75 of the 90 d's, of which 71 are kept. The other 15 become
  // the file name of a second entry, so from 2.doc on entry[i] is i.doc again.
  EXPECT_EQ(std::strlen(reg->entry[0].description.data()), 71u);
  EXPECT_STREQ(reg->entry[1].file_name.data(), std::string(15, 'd').c_str());
  EXPECT_STREQ(reg->entry[99].description.data(), "D99");
  EXPECT_EQ(next_number(), 121);  // numbering reads the whole file
}

TEST_F(RegisterFile, MissingRegisterCannotBeLoaded) {
  auto reg = std::make_unique<Register>();
  EXPECT_FALSE(load_register(path(), *reg));
}

TEST_F(RegisterFile, NumberIsOneMoreThanTheLargest) {
  struct Case {
    const char* register_text;
    long number;
  };
  // No document files lie beside the register here, so the lines alone decide the number. The long
  // cases need a 64-bit long: ...806 + 1 is just LONG_MAX, while ...807 has no successor, and with
  // 1 and 2 listed the choice falls to 3.
  const Case cases[] = {
      {"", 1},
      {"1.doc First\r\n2.doc Second\r\n", 3},
      {"1.doc  a\r\n3.doc  c\r\n", 4},                  // 2 was deleted in the middle
      {"1.doc A.B.C 99.5 dots\r\n", 2},                 // only the file name's number counts
      {"1.doc a\r\n5.doc b\r\n\r\n", 6},                // an empty last line
      {"1.doc a\r\n7.doc b\r\nhand-written note\r\n", 8},
      {"9.doc a\r\n3.doc b\r\n", 10},                   // out of order
      {"  12.doc indented\n", 13},
      {"-4.doc odd\r\n", 1},
      // Past the largest number a long holds, or with its file already
      // named: the smallest number no line holds.
      {"99999999999999999999999.doc huge\r\n", 1},
      {"9223372036854775806.doc edge\r\n", LONG_MAX},
      {"2.doc a\r\n1.doc b\r\n9223372036854775807.doc full\r\n", 3},
      {"1.doc a\r\n2.doc b\r\n9223372036854775807.doc x\r\n9223372036854775807.doc y\r\n", 3},
  };
  for (const Case& c : cases) {
    write(c.register_text);
    EXPECT_EQ(next_number(), c.number) << c.register_text;
  }
}

TEST_F(RegisterFile, AppendWritesTheLineWithOneBlank) {
  write("1.doc First\r\n2.doc Second\r\n");
  auto addition = RegisterAddition::begin(path());
  ASSERT_TRUE(addition);
  EXPECT_EQ(addition->file_name(), "3.doc");
  ASSERT_TRUE(addition->append("Lease for Ann. Smith"));
  EXPECT_EQ(contents(), "1.doc First\r\n2.doc Second\r\n3.doc Lease for Ann. Smith\r\n");
  // An addition stands for one number, so it takes one line; a second would list 3.doc twice.
  EXPECT_FALSE(addition->append("twice"));
}

TEST_F(RegisterFile, AppendCreatesTheRegister) {
  save("First");
  EXPECT_EQ(contents(), "1.doc First\r\n");
}

TEST_F(RegisterFile, AbandonedSaveWritesNothing) {
  write("1.doc First\r\n");
  { auto addition = RegisterAddition::begin(path()); }
  // The addition ended with its block, which gave up the lock without a line.
  EXPECT_EQ(contents(), "1.doc First\r\n");
}

TEST_F(RegisterFile, AppendAfterALastLineWithoutLineEnd) {
  write("1.doc First");
  save("Second");
  // Without the extra CR LF the two would run together as "1.doc First2.doc Second".
  EXPECT_EQ(contents(), "1.doc First\r\n2.doc Second\r\n");
}

TEST_F(RegisterFile, DescriptionThatWouldSplitTheLineIsRefused) {
  write("1.doc First\r\n");
  auto addition = RegisterAddition::begin(path());
  ASSERT_TRUE(addition);
  // Written as it is, "lines" would become a register line of its own and be read as an entry.
  EXPECT_FALSE(addition->append("two\r\nlines"));
  EXPECT_EQ(contents(), "1.doc First\r\n");
}

// A save, a deletion and a write-back all take the lock first: what is
// planted in the register's place must neither be followed nor make them
// wait, and a bounded wait ends when another process holds the lock.
TEST_F(RegisterFile, TheLockRefusesALinkOrAFifoAndABoundedWaitEnds) {
  dir.write("elsewhere", "1.doc Theirs\r\n");
  ASSERT_EQ(::symlink(dir.path("elsewhere").c_str(), path().c_str()), 0);
  EXPECT_FALSE(RegisterAddition::begin(path()));
  // O_NOFOLLOW makes the open itself fail on a link, and its errno is still there for the caller
  // to report.
  EXPECT_EQ(errno, ELOOP);
  EXPECT_FALSE(rewrite_register(path(), entry("1.doc", "Theirs")));
  EXPECT_EQ(dir.read("elsewhere"), "1.doc Theirs\r\n");

  ::unlink(path().c_str());
  ASSERT_EQ(::mkfifo(path().c_str(), 0600), 0);
  EXPECT_FALSE(RegisterAddition::begin(path()));
  // Here the check of the file's kind after the open refuses it, and open_plain hands that code on
  // in errno.
  EXPECT_EQ(errno, READ_NOT_PLAIN);

  ::unlink(path().c_str());
  write("1.doc One\r\n");
  // A flock belongs to the open file, not to the process, so this separate open shuts out the
  // RegisterLock below as another program would.
  const int held = ::open(path().c_str(), O_RDONLY);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  const RegisterLock waited(path(), O_RDONLY, std::chrono::milliseconds(30));
  EXPECT_EQ(waited.fd(), -1);
  EXPECT_EQ(errno, EWOULDBLOCK);
  ::close(held);
  // Closing the only descriptor gave up the lock, so the same bounded wait now succeeds.
  EXPECT_GE(RegisterLock(path(), O_RDONLY, std::chrono::milliseconds(30)).fd(), 0);
}

TEST_F(RegisterFile, UnopenableRegisterGivesNoAddition) {
  // Creating a missing register does not extend to the folders above it.
  EXPECT_FALSE(RegisterAddition::begin(dir.path("no/such/dir/rev_leg.sys")));
}

TEST_F(RegisterFile, RewriteTakesOutOneLineAndUsesTwoBlanks) {
  write("1.doc First\r\n2.doc Second\r\n3.doc Third\r\n");
  ASSERT_TRUE(rewrite_register(path(), entry("2.doc", "Second")));
  EXPECT_EQ(contents(), "1.doc  First\r\n3.doc  Third\r\n");
  // The gap at 2 is not filled, as 3 is still the largest number listed.
  EXPECT_EQ(next_number(), 4);
  ASSERT_TRUE(rewrite_register(path(), entry("3.doc", "Third")));
  // With the largest line gone its number is free again: 1 is left, so 2 comes next. The removal
  // also shows that an entry matches its line whether one blank or two follow the name.
  EXPECT_EQ(next_number(), 2);
}

TEST_F(RegisterFile, RewriteRemovesOnlyTheFirstOfTwoEqualLines) {
  write("1.doc Same\r\n1.doc Same\r\n");
  ASSERT_TRUE(rewrite_register(path(), entry("1.doc", "Same")));
  // The lines cannot be told apart, and taking out both would lose an entry nobody deleted.
  EXPECT_EQ(contents(), "1.doc  Same\r\n");
}

TEST_F(RegisterFile, RewriteKeepsLinesAddedSinceTheLoadAndBeyondAHundred) {
  std::string text;
  for (int i = 1; i <= 120; ++i) text += std::to_string(i) + ".doc D" + std::to_string(i) + "\r\n";
  write(text);
  auto reg = load();
  save("saved meanwhile");
  ASSERT_TRUE(rewrite_register(path(), reg->entry[4]));
  const std::string after = contents();
  // This text cannot match inside 15.doc or 105.doc, whose descriptions are D15 and D105.
  EXPECT_EQ(after.find("5.doc  D5\r\n"), std::string::npos);
  EXPECT_NE(after.find("120.doc  D120\r\n121.doc  saved meanwhile\r\n"), std::string::npos);
  std::istringstream lines(after);
  int count = 0;
  for (std::string line; std::getline(lines, line);) ++count;
  // 120 lines written, one saved, one removed.
  EXPECT_EQ(count, 120);
}

TEST_F(RegisterFile, RewriteOfALineNoLongerThereChangesNothing) {
  write("1.doc First\r\n3.doc New third\r\n");
  // The name alone is not enough: number 3 may have been given to another document since the list
  // was loaded, and that one must stay.
  EXPECT_FALSE(rewrite_register(path(), entry("3.doc", "Old third")));
  EXPECT_EQ(contents(), "1.doc First\r\n3.doc New third\r\n");
  EXPECT_FALSE(rewrite_register(dir.path("missing.sys"), entry("1.doc", "First")));
  EXPECT_FALSE(dir.exists("missing.sys"));
}

TEST_F(RegisterFile, FailedRewriteKeepsTheOldRegister) {
  write("1.doc First\r\n2.doc Second\r\n");
  ::chmod(dir.prefix().c_str(), 0500);
  // A folder without write permission lets no temporary file be made, but root is not bound by
  // mode bits, hence the unprivileged user. line_found stays true, which tells this failure from a
  // line that is gone.
  EXPECT_TRUE(as_unprivileged_user(dir, [&] {
    const Rewrite rewrite = rewrite_register(path(), entry("2.doc", "Second"));
    return rewrite.line_found && rewrite.outcome.error == EACCES;
  }));
  EXPECT_EQ(contents(), "1.doc First\r\n2.doc Second\r\n");
}

TEST_F(RegisterFile, RewriteKeepsTheFileMode) {
  write("1.doc First\r\n2.doc Second\r\n");
  ::chmod(path().c_str(), 0640);
  ASSERT_TRUE(rewrite_register(path(), entry("1.doc", "First")));
  struct stat st {};
  ASSERT_EQ(::stat(path().c_str(), &st), 0);
  // The rename puts a new file in place, so the old mode has to be carried over to it; otherwise a
  // deletion could change who may open the register.
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// True once another process waits for a flock (a "->" line in /proc/locks).
bool lock_waiter(pid_t pid) {
  std::ifstream locks("/proc/locks");
  // The blanks keep process 12 from matching 312 or 123.
  const std::string wanted = " " + std::to_string(pid) + " ";
  for (std::string line; std::getline(locks, line);) {
    if (line.find("->") != std::string::npos && line.find(wanted) != std::string::npos) return true;
  }
  return false;
}

// Asks every 2 ms and gives up after 20 seconds, so a child that never waits fails the test
// instead of hanging it.
bool wait_for_waiter(pid_t pid) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!lock_waiter(pid)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

TEST_F(RegisterFile, SecondSaveWaitsForTheFirstAndNumbersAfterIt) {
  write("1.doc First\r\n");
  auto first = RegisterAddition::begin(path());
  ASSERT_TRUE(first);
  const pid_t child = ::fork();
  if (child == 0) {
    // The child reports through its exit code, since test failures recorded in it would not reach
    // the parent. It leaves by _exit, which skips the destructors and so also its inherited copy
    // of `first`, whose end would unlock.
    auto second = RegisterAddition::begin(path());
    ::_exit(second && second->append("Second save") ? 0 : 1);
  }
  EXPECT_TRUE(wait_for_waiter(child));
  EXPECT_EQ(contents(), "1.doc First\r\n");  // the second save has not read yet
  EXPECT_TRUE(first->append("First save"));
  // The child inherited a descriptor of the same open file, so closing the parent's alone would
  // leave the lock held; release() unlocks explicitly first.
  first.reset();  // the lock goes with the addition
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_EQ(status, 0);
  // The second save got 3 because it chose its number only after the first line was in the file.
  EXPECT_EQ(contents(), "1.doc First\r\n2.doc First save\r\n3.doc Second save\r\n");
}

TEST_F(RegisterFile, SaveWaitingDuringARewriteAppendsToTheNewRegister) {
  write("1.doc First\r\n2.doc Second\r\n");
  // Stand in for a rewrite in progress: hold the lock, then rename a new
  // register over the one the waiting save has opened.
  const int held = ::open(path().c_str(), O_RDONLY);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(held);  // the lock belongs to the open file, which the child shares
    auto save = RegisterAddition::begin(path());
    ::_exit(save && save->append("Waited") ? 0 : 1);
  }
  // Kept for later rather than asserted here: a return at this point would leave the lock held and
  // the child not waited for.
  const bool waited = wait_for_waiter(child);
  dir.write("new.sys", "1.doc  First\r\n");
  // The child now waits on a file that no longer has the register's name. Once it gets that lock,
  // same_file sees another inode, and it opens the path again and locks the new file.
  EXPECT_EQ(::rename(dir.path("new.sys").c_str(), path().c_str()), 0);
  ::flock(held, LOCK_UN);
  ::close(held);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(waited);
  EXPECT_EQ(status, 0);
  // The number comes from the new register, where 2.doc is no longer listed; a line added to the
  // old file would have been lost.
  EXPECT_EQ(contents(), "1.doc  First\r\n2.doc Waited\r\n");
}

TEST(PlainFileName, OnlyBareNames) {
  // The length 7 is given because a plain literal would end at the NUL and pass as "1.doc". "..."
  // is an ordinary name; only one and two dots are special.
  const std::pair<std::string_view, bool> cases[] = {
      {"12.doc", true},  {"a b", true},          {"", false},   {".", false},
      {"..", false},     {"../x.doc", false},    {"/etc/passwd", false},
      {"sub/1.doc", false}, {std::string_view("1.doc\0x", 7), false}, {"...", true},
  };
  for (const auto& [name, plain] : cases) EXPECT_EQ(plain_file_name(name), plain) << name;
}

}  // namespace
