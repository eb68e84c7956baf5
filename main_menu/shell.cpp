// Finding and running the user's shell.
#include "main_menu/shell.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "main_menu/spawn.h"

namespace {

// Used when PATH is not set at all.
constexpr const char* DEFAULT_PATH = "/usr/bin:/bin";

bool executable_file(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::string find_shell(const char* shell_env, const char* path_env) {
  if (shell_env && shell_env[0] == '/') return shell_env;
  std::string_view dirs = path_env ? path_env : DEFAULT_PATH;
  while (true) {
    const auto end = dirs.find(':');
    const std::string_view dir = dirs.substr(0, end);
    // Empty and relative entries name the current directory or lie below it.
    if (!dir.empty() && dir.front() == '/') {
      std::string candidate{dir};
      if (candidate.back() != '/') candidate += '/';
      candidate += "sh";
      if (executable_file(candidate)) return candidate;
    }
    if (end == std::string_view::npos) return {};
    dirs.remove_prefix(end + 1);
  }
}

int run_shell() {
  const std::string path = find_shell(std::getenv("SHELL"), std::getenv("PATH"));
  if (path.empty()) return -1;
  const std::string name = std::filesystem::path(path).filename().string();
  return spawn_and_wait(path, {name});
}
