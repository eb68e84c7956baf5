/*
 * Works out the launcher's paths from environment values and the running program's own location,
 * and spells the directory for QUILLO.
 */
#include "launcher/package_dirs.h"

#include <system_error>

namespace fs = std::filesystem;

fs::path package_dir_from(const char* quillo_home, const char* xdg_data_home, const char* home,
                          const fs::path& cwd) {
  fs::path dir;
  if (quillo_home != nullptr && *quillo_home != '\0') {
    dir = quillo_home;
  } else if (xdg_data_home != nullptr && fs::path(xdg_data_home).is_absolute()) {
    dir = fs::path(xdg_data_home) / "quillo";
  } else if (home != nullptr && *home != '\0') {
    dir = fs::path(home) / ".local/share/quillo";
  } else {
    return {};
  }
  fs::path absolute = (cwd / dir).lexically_normal();
  // "office/" under /work normalizes to "/work/office/", whose empty last part is dropped here;
  // "/" has no relative path and stays whole.
  if (!absolute.has_filename() && absolute.has_relative_path()) absolute = absolute.parent_path();
  return absolute;
}

InstalledFiles installed_files() {
  std::error_code error;
  // Symbolic links are resolved first, so the relative steps start from the real bin directory.
  const fs::path program = fs::canonical("/proc/self/exe", error);
  const fs::path bin = program.parent_path();
  return {.programs = (bin / QUILLO_PROGRAMS_FROM_BIN).lexically_normal(),
          .shipped = (bin / QUILLO_SHIPPED_FROM_BIN).lexically_normal()};
}

std::string quillo_value(const fs::path& dir) {
  std::string value = dir.string();
  if (value.empty() || value.back() != '/') value += '/';
  // "/srv/office2/" becomes "/srv/office2/./", which names the same directory.
  if (value.size() >= 2 && value[value.size() - 2] == '2') value += "./";
  return value;
}
