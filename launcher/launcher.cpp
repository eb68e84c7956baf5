// run_launcher: the package directory set up, then docmenu in its place.
#include "launcher/launcher.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#include "launcher/package_dirs.h"
#include "launcher/package_setup.h"

namespace fs = std::filesystem;

// Finds the user's package directory, lays it out and then replaces this process with docmenu, so
// control comes back only on failure. A missing directory or a set-up error ends run_launcher with
// code 1 before the exec, while files kept for the user are merely reported.
fs::path user_package_dir() {
  std::error_code error;
  const fs::path cwd = fs::current_path(error);
  return package_dir_from(std::getenv("QUILLO_HOME"), std::getenv("XDG_DATA_HOME"),
                          std::getenv("HOME"), cwd);
}

int run_launcher() {
  const fs::path dir = user_package_dir();
  if (dir.empty()) {
    std::fputs("quillo: no package directory: set QUILLO_HOME or HOME\n", stderr);
    return 1;
  }
  const InstalledFiles installed = installed_files();
  const SetupReport report = set_up_package_dir(installed, dir);
  if (!report.error.empty()) {
    std::fprintf(stderr, "quillo: %s\n", report.error.c_str());
    return 1;
  }
  for (const std::string& name : report.kept) {
    std::fprintf(stderr, "quillo: kept your changed %s; the shipped one is %s\n",
                 (dir / name).c_str(), (installed.shipped / name).c_str());
  }
  // Set before execv, which hands the current environment on to docmenu.
  const std::string quillo = quillo_value(dir);
  ::setenv("QUILLO", quillo.c_str(), 1);
  const std::string docmenu = (installed.programs / "docmenu").string();
  char* const argv[] = {const_cast<char*>(docmenu.c_str()), nullptr};
  ::execv(docmenu.c_str(), argv);
  // A successful execv never returns, so reaching this line means it failed and errno holds the
  // reason.
  std::fprintf(stderr, "quillo: cannot start %s: %s\n", docmenu.c_str(), std::strerror(errno));
  return 1;
}
