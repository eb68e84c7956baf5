// Tests, fuzzers and benchmarks only: temporary directories removed with
// their files, so readers and writers are tried on real files as the
// programs use them.
#pragma once

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>

#include "storage/package_location.h"

// All the bytes of a file; empty when it cannot be read.
inline std::string file_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One directory for the whole process, made at the first call as
// "<tmp>/<stem>-XXXXXX/" (later calls get it whatever their stem) and
// removed at exit: for fuzzers and benchmarks, which have no test to tie a
// TestDir to. The path lives in a plain array: the clean-up at exit runs
// after the static strings are gone.
inline const char* process_scratch_dir(std::string_view stem) {
  static std::array<char, 4096> dir{};
  if (dir[0] == '\0') {
    const std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string(stem) + "-XXXXXX")).string();
    if (pattern.size() + 2 > dir.size()) std::abort();
    pattern.copy(dir.data(), pattern.size());
    if (::mkdtemp(dir.data()) == nullptr) std::abort();
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(dir.data(), ignored);
    });
    dir[pattern.size()] = '/';
  }
  return dir.data();
}

// One directory for one test, removed with the test.
class TestDir {
 public:
  // A directory that cannot be made ends the test with the reason, before
  // anything is written relative to an empty path.
  TestDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillo-unit-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
    }
    path_ = pattern;
  }
  ~TestDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TestDir(const TestDir&) = delete;
  TestDir& operator=(const TestDir&) = delete;

  const std::filesystem::path& root() const { return path_; }
  // The directory with a trailing '/', as a package location's is.
  std::string prefix() const { return path_.string() + "/"; }
  // The package whose files lie in this directory.
  PackageLocation package() const { return {.dir = prefix()}; }
  std::string path(std::string_view name) const { return prefix() + std::string(name); }

  std::string write(std::string_view name, std::string_view bytes) const {
    std::ofstream(path(name), std::ios::binary) << bytes;
    return path(name);
  }
  std::string read(std::string_view name) const { return file_bytes(path(name)); }
  bool exists(std::string_view name) const { return std::filesystem::exists(path(name)); }

 private:
  std::filesystem::path path_;
};

// Runs check in a child process as the user nobody when the tests run as
// root (CI does: root writes into read-only folders), after giving dir and
// everything in it to that user; as the test's own user otherwise. true when
// check returned true.
inline bool as_unprivileged_user(const TestDir& dir, const std::function<bool()>& check) {
  constexpr uid_t NOBODY = 65534;
  const pid_t pid = ::fork();
  if (pid < 0) return false;
  if (pid == 0) {
    if (::geteuid() == 0) {
      bool given = ::chown(dir.root().c_str(), NOBODY, NOBODY) == 0;
      for (const auto& e : std::filesystem::recursive_directory_iterator(dir.root())) {
        given = ::lchown(e.path().c_str(), NOBODY, NOBODY) == 0 && given;
      }
      if (!given || ::setgroups(0, nullptr) != 0 || ::setresgid(NOBODY, NOBODY, NOBODY) != 0 ||
          ::setresuid(NOBODY, NOBODY, NOBODY) != 0) {
        ::_exit(2);
      }
    }
    ::_exit(check() ? 0 : 1);
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs work in a child as `user` (whose own group has the same number) with
// `group` as its one supplementary group and the usual umask 022, for tests
// of a directory shared by a group (they run as root); true when work
// returned true. The ids need no account: the kernel checks numbers only.
inline bool as_member_of(gid_t group, uid_t user, const std::function<bool()>& work) {
  const pid_t pid = ::fork();
  if (pid < 0) return false;
  if (pid == 0) {
    if (::setgroups(1, &group) != 0 || ::setresgid(user, user, user) != 0 ||
        ::setresuid(user, user, user) != 0)
      ::_exit(2);
    ::umask(022);
    ::_exit(work() ? 0 : 1);
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
