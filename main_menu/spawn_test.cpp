#include "main_menu/spawn.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "storage/test_dir.h"
#include "main_menu/shell.h"

namespace {

namespace fs = std::filesystem;

// A scratch directory that goes away with the test, with files made
// executable or not.
class Scratch {
 public:
  const fs::path& path() const { return dir_.root(); }
  // A file below the directory; `mode` 0755 makes it executable.
  std::string file(const std::string& name, const std::string& text, fs::perms mode) const {
    const fs::path p = path() / name;
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
    fs::permissions(p, mode);
    return p.string();
  }
  std::string read(const std::string& name) const { return file_bytes(path() / name); }

 private:
  TestDir dir_;
};

constexpr auto EXEC = fs::perms::owner_all;
constexpr auto PLAIN = fs::perms::owner_read | fs::perms::owner_write;

int sh(const std::string& script) { return spawn_and_wait("/bin/sh", {"sh", "-c", script}); }

TEST(SpawnAndWait, ExitCodesSignalsAndProgramsThatCannotStart) {
  Scratch dir;
  const std::string plain = dir.file("plain", "#!/bin/sh\nexit 0\n", PLAIN);
  struct Case {
    const char* name;
    int result;
    int code;
  };
  const Case cases[] = {
      {"exit 0", sh("exit 0"), 0},
      {"exit 1", sh("exit 1"), 1},
      {"exit 2", sh("exit 2"), 2},
      // 127 from a program that ran is not a failed start.
      {"exit 127", sh("exit 127"), 127},
      {"ended by a signal", sh("kill -TERM $$"), 128 + SIGTERM},
      {"missing file", spawn_and_wait((dir.path() / "missing").string(), {"missing"}), -1},
      {"a directory", spawn_and_wait(dir.path().string(), {"dir"}), -1},
      {"not executable", spawn_and_wait(plain, {"plain"}), -1},
      // A bare name is taken from the current directory, never from PATH.
      {"bare name", spawn_and_wait("sh", {"sh", "-c", "exit 0"}), -1},
  };
  for (const auto& c : cases) EXPECT_EQ(c.result, c.code) << c.name;
}

// docmenu names the reason a program could not be started.
TEST(SpawnAndWait, AFailedStartLeavesTheReasonInErrno) {
  Scratch dir;
  errno = 0;
  EXPECT_EQ(spawn_and_wait((dir.path() / "missing").string(), {"missing"}), -1);
  EXPECT_EQ(errno, ENOENT);
  const std::string plain = dir.file("plain", "not a program\n", PLAIN);
  errno = 0;
  EXPECT_EQ(spawn_and_wait(plain, {"plain"}), -1);
  EXPECT_EQ(errno, EACCES);
}

TEST(SpawnAndWait, ArgumentsArriveAsGiven) {
  Scratch dir;
  const std::string log = (dir.path() / "args").string();
  const std::string script = dir.file("record", "#!/bin/sh\nprintf '%s|%s|%s' \"$0\" \"$1\" \"$#\" > \"$LOG\"\n", EXEC);
  setenv("LOG", log.c_str(), 1);
  EXPECT_EQ(spawn_and_wait(script, {script, ""}), 0);
  EXPECT_EQ(dir.read("args"), script + "||1");
  unsetenv("LOG");
}

// Ctrl-C typed while a child runs reaches the whole foreground group: the
// menu must outlive it, the child must not be shielded from it, and the
// menu's own disposition comes back afterwards.
TEST(SpawnAndWait, KeyboardSignalsAreTheChildsWhileItRuns) {
  EXPECT_EQ(sh("kill -INT $PPID; exit 3"), 3);
  EXPECT_EQ(sh("kill -INT $$; exit 0"), 128 + SIGINT);
  struct sigaction now {};
  sigaction(SIGINT, nullptr, &now);
  EXPECT_EQ(now.sa_handler, SIG_DFL);
}

TEST(FindShell, UserShellOrShAlongAbsolutePathEntries) {
  Scratch dir;
  const auto d = [&](const char* sub) { return (dir.path() / sub).string(); };
  dir.file("plain/sh", "", PLAIN);
  dir.file("good/sh", "", EXEC);
  dir.file("also/sh", "", EXEC);
  fs::create_directories(dir.path() / "folder/sh");
  dir.file("sh", "", EXEC);  // in the current directory below

  const fs::path before = fs::current_path();
  fs::current_path(dir.path());
  struct Case {
    const char* name;
    const char* shell;
    std::string path;
    std::string found;
  };
  const Case cases[] = {
      {"absolute SHELL, even missing", "/opt/none/zsh", d("good"), "/opt/none/zsh"},
      {"relative SHELL", "bash", d("good"), d("good") + "/sh"},
      {"no SHELL", nullptr, d("good") + "/", d("good") + "/sh"},
      {"not executable, a directory", nullptr, d("plain") + ":" + d("folder") + ":" + d("also"),
       d("also") + "/sh"},
      {"current directory skipped", nullptr, ":.:good:" + d("also"), d("also") + "/sh"},
      {"nothing found", "", d("plain") + ":", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(find_shell(c.shell, c.path.c_str()), c.found) << c.name;
  fs::current_path(before);

  const std::string fallback = find_shell(nullptr, nullptr);
  EXPECT_FALSE(fallback.empty());
  EXPECT_EQ(fallback.front(), '/');
}

// (A script never sees the argv[0] it was given; the end-to-end tests check
// the shell's name with a real program.)
TEST(RunShell, StartsTheUserShellAloneAndKeepsTheDirectory) {
  Scratch dir;
  const std::string log = (dir.path() / "args").string();
  const std::string shell =
      dir.file("bin/myshell", "#!/bin/sh\necho \"$0 $#\" > \"$LOG\"\ncd /\nexit 5\n", EXEC);
  setenv("LOG", log.c_str(), 1);
  const char* saved = std::getenv("SHELL");
  const std::string saved_shell = saved ? saved : "";
  setenv("SHELL", shell.c_str(), 1);

  const fs::path before = fs::current_path();
  EXPECT_EQ(run_shell(), 5);
  EXPECT_EQ(fs::current_path(), before);
  EXPECT_EQ(dir.read("args"), shell + " 0\n");

  setenv("SHELL", (dir.path() / "bin/none").c_str(), 1);
  EXPECT_EQ(run_shell(), -1);

  if (saved) setenv("SHELL", saved_shell.c_str(), 1);
  else unsetenv("SHELL");
  unsetenv("LOG");
}

}  // namespace
