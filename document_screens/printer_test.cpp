// Where printed bytes go: a file appended to, a command line's standard
// input, or lp -s found along PATH.
#include "document_screens/printer.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "storage/test_dir.h"

namespace {

namespace fs = std::filesystem;

// A scratch directory and the environment as it was before the test.
class PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* path = getenv("PATH")) saved_path_ = path;
  }
  void TearDown() override {
    unsetenv("QUILLO_PRN");
    setenv("PATH", saved_path_.c_str(), 1);
  }
  TestDir scratch_;
  const fs::path dir_ = scratch_.root();
  std::string saved_path_;
};

using namespace std::string_literals;
const std::string PAGE = "\r\n\r\n\r\n\tline\x00 after\r\n\f"s;

TEST_F(PrinterTest, FileDestinationIsAppendedToByteForByte) {
  const fs::path out = dir_ / "prn";
  std::ofstream(out, std::ios::binary) << "earlier";
  setenv("QUILLO_PRN", out.c_str(), 1);
  printer_send(PAGE);
  printer_send("x");
  EXPECT_EQ(file_bytes(out), "earlier" + PAGE + "x");
}

TEST_F(PrinterTest, PipeDestinationFeedsTheCommandLine) {
  const fs::path out = dir_ / "piped";
  setenv("QUILLO_PRN", ("|cat > '" + out.string() + "'").c_str(), 1);
  printer_send(PAGE);
  EXPECT_EQ(file_bytes(out), PAGE);
}

// The printer command is the user's own program: it starts with SIGPIPE as
// the caller had it, however the write to it is guarded.
TEST_F(PrinterTest, TheCommandStartsWithSigpipeNotIgnored) {
  struct sigaction normal {};
  normal.sa_handler = SIG_DFL;
  struct sigaction saved {};
  sigaction(SIGPIPE, &normal, &saved);
  const fs::path out = dir_ / "status";
  setenv("QUILLO_PRN", ("|exec grep SigIgn /proc/self/status > '" + out.string() + "'").c_str(), 1);
  printer_send("x");
  sigaction(SIGPIPE, &saved, nullptr);
  const std::string line = file_bytes(out);
  ASSERT_EQ(line.rfind("SigIgn:", 0), 0u) << line;
  const unsigned long long ignored = std::stoull(line.substr(7), nullptr, 16);
  EXPECT_EQ(ignored & (1ull << (SIGPIPE - 1)), 0u) << line;
}

TEST_F(PrinterTest, UnsetDestinationRunsLpSilentlyAlongPath) {
  const fs::path lp = dir_ / "lp";
  std::ofstream(lp) << "#!/bin/sh\necho \"$@\" > '" << (dir_ / "args").string()
                    << "'\ncat > '" << (dir_ / "spooled").string() << "'\necho noise >&2\n";
  fs::permissions(lp, fs::perms::owner_all);
  unsetenv("QUILLO_PRN");
  setenv("PATH", (dir_.string() + ":" + saved_path_).c_str(), 1);
  printer_send(PAGE);
  EXPECT_EQ(file_bytes(dir_ / "args"), "-s\n");
  EXPECT_EQ(file_bytes(dir_ / "spooled"), PAGE);
}

// Every way printing can fail comes back with its reason, and a destination
// that would keep the screen waiting is given up on at the time limit.
TEST_F(PrinterTest, EveryFailureIsReportedAndNothingWaitsBeyondTheLimit) {
  const std::string big(1 << 20, 'x');  // more than a pipe holds
  const fs::path fifo = dir_ / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::string destination;  // QUILLO_PRN; empty: unset, with no lp on PATH
    std::string reason;
  };
  const Case cases[] = {
      {(dir_ / "missing" / "prn").string(), "QUILLO_PRN file: the folder is missing."},
      {fifo.string(), "nothing reads from the QUILLO_PRN device."},
      {"|false", "the print command ended with code 1."},
      {"|exit 3", "the print command ended with code 3."},
      {"|no-such-command-here", "the print command ended with code 127."},
      {"|kill -9 $$", "the print command was ended by signal 9."},
      {"|sleep 100", "the print command did not finish in 1 s."},
      {"|exec 0<&-; sleep 100", "the print command did not finish in 1 s."},
      {"", "the print command lp was not found."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.destination);
    if (c.destination.empty()) {
      unsetenv("QUILLO_PRN");
      setenv("PATH", dir_.c_str(), 1);
    } else {
      setenv("QUILLO_PRN", c.destination.c_str(), 1);
    }
    const PrintOutcome printed = printer_send(big, std::chrono::milliseconds(300));
    EXPECT_EQ(printed.failure, c.reason);
  }
  EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

// A failed command's own first line of standard error says why; one that
// says much is never left waiting on a full pipe, failed or not.
TEST_F(PrinterTest, AFailedCommandsFirstLineOfStandardErrorComesBack) {
  const fs::path lp = dir_ / "lp";
  std::ofstream(lp) << "#!/bin/sh\ncat >/dev/null\necho 'lp: Error - No default destination' >&2\n"
                       "echo 'second line' >&2\nexit 1\n";
  fs::permissions(lp, fs::perms::owner_all);
  unsetenv("QUILLO_PRN");
  setenv("PATH", (dir_.string() + ":" + saved_path_).c_str(), 1);
  const PrintOutcome unset = printer_send(PAGE);
  EXPECT_EQ(unset.failure, "the print command ended with code 1.");
  EXPECT_EQ(unset.said, "lp: Error - No default destination");

  const std::string much = "yes said | head -c 1000000 >&2";
  struct Case {
    std::string command;
    bool printed;
    std::string said;
  };
  const Case cases[] = {
      {"|printf '  no paper in tray 2\\r\\n' >&2; exit 2", false, "no paper in tray 2"},
      {"|printf 'no line end' >&2; exit 2", false, "no line end"},
      {"|" + much + "; exit 1", false, "said"},
      {"|" + much, true, ""},
      {"|printf '%0300d\\n' 0 >&2; exit 1", false, std::string(200, '0')},
      {"|false", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    setenv("QUILLO_PRN", c.command.c_str(), 1);
    const PrintOutcome printed = printer_send(PAGE, std::chrono::seconds(10));
    EXPECT_EQ(bool(printed), c.printed) << printed.failure;
    EXPECT_EQ(printed.said, c.said);
  }
}

TEST_F(PrinterTest, ACommandThatStopsReadingButEndsWellHasPrinted) {
  setenv("QUILLO_PRN", "|head -c 10 >/dev/null", 1);
  EXPECT_TRUE(printer_send(std::string(1 << 20, 'x')));
}

}  // namespace
