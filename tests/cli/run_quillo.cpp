/*
 * Starts the quillo program with a chosen environment and input, waits for it, and hands back its
 * exit code and what it wrote. Output goes to unlinked scratch files and not to pipes, so the
 * child can write any amount while the parent simply waits, and the files are read once it has
 * ended. The other helpers prepare package directories and read files for the tests.
 */
#include "tests/cli/run_quillo.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

// POSIX leaves it to the program to declare environ.
extern char** environ;

namespace {

// Rewinds first, because the child's descriptor shares its file offset with this one and has left
// it at the end of the output. Closes fd, so it can be called once per file.
std::string slurp(int fd) {
  std::string text;
  ::lseek(fd, 0, SEEK_SET);
  char buf[4096];
  for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;)
    text.append(buf, static_cast<std::size_t>(n));
  ::close(fd);
  return text;
}

// The name is removed at once. The file lives on until its last descriptor is closed, so nothing
// stays in /tmp even if a test dies.
int scratch_file() {
  char name[] = "/tmp/quillo-run-XXXXXX";
  const int fd = ::mkstemp(name);
  ::unlink(name);
  return fd;
}

// Names in changes are dropped from the inherited entries before the new ones are added, so none
// appears twice. {"QUILLO=/x/", "HOME"} replaces QUILLO and removes HOME. TERM is dropped from the
// inherited entries, but a "TERM=..." in changes still gets through.
std::vector<std::string> environment(const std::vector<std::string>& changes) {
  std::vector<std::string> env;
  const auto taken_out = [&](std::string_view entry) {
    const std::string_view name = entry.substr(0, entry.find('='));
    if (name == "TERM") return true;
    for (const std::string& c : changes)
      if (c.substr(0, c.find('=')) == name) return true;
    return false;
  };
  for (char** e = environ; *e != nullptr; ++e)
    if (!taken_out(*e)) env.emplace_back(*e);
  for (const std::string& c : changes)
    if (c.find('=') != std::string::npos) env.push_back(c);
  return env;
}

}  // namespace

QuilloRun run_quillo(const std::vector<std::string>& args, const std::vector<std::string>& env,
                     const std::string& input) {
  std::vector<std::string> argv_text{QUILLO_PROGRAM};
  argv_text.insert(argv_text.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers lead into the strings of argv_text, which must not grow or go away before the
  // spawn. The same holds for env_text and envp below.
  for (std::string& a : argv_text) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env_text = environment(env);
  std::vector<char*> envp;
  for (std::string& e : env_text) envp.push_back(e.data());
  envp.push_back(nullptr);

  const int out = scratch_file(), err = scratch_file();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out, 1);
  posix_spawn_file_actions_adddup2(&actions, err, 2);
  // Not the controlling terminal either: a new session has none.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
  pid_t pid = -1;
  QuilloRun run;
  if (posix_spawn(&pid, argv[0], &actions, &attr, argv.data(), envp.data()) == 0) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child ended by a signal, like one that never started, keeps the exit code -1.
    if (WIFEXITED(status)) run.exit_code = WEXITSTATUS(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  run.out = slurp(out);
  run.err = slurp(err);
  return run;
}

// The directory must exist and hold none of the package's files yet, as copy_file throws on an
// existing target. The build file is left out because it is no part of the package.
std::string copy_package(const std::string& to) {
  namespace fs = std::filesystem;
  for (const auto& e : fs::directory_iterator(QUILLO_PACKAGE_DIR)) {
    if (e.path().filename() != "CMakeLists.txt")
      fs::copy_file(e.path(), fs::path(to) / e.path().filename());
  }
  return to + "/";
}

// Binary mode, so that CRs and other bytes arrive unchanged for exact comparisons.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string without_cr(const std::string& doc) {
  std::string text = doc;
  std::erase(text, '\r');
  return text;
}
