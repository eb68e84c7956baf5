// Which package a subcommand reads and writes.
#include "cli/package_dir.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "cli/command_line.h"
#include "launcher/launcher.h"
#include "launcher/package_dirs.h"
#include "launcher/package_setup.h"
#include "storage/startup.h"

namespace {

// As the launcher lays it out on every start, so that a command run before
// the first `quillo` finds the package. A copy not installed (run from its
// build tree) has nothing to lay, and what it reads says what is missing.
void set_up_user_package(const std::filesystem::path& dir) {
  const InstalledFiles installed = installed_files();
  std::error_code error;
  if (!std::filesystem::is_directory(installed.shipped, error)) return;
  const SetupReport report = set_up_package_dir(installed, dir);
  if (!report.error.empty()) job_error(report.error);
}

}  // namespace

PackageLocation chosen_package(const CommandLine& line) {
  if (line.has("package")) return PackageLocation::directory(line.value("package"));
  if (std::getenv("QUILLO") != nullptr) {
    // The two-diskette marker names the same one directory here.
    const PackageLocation package = read_quillo(DROP_FLOPPY_MODE);
    std::fputs(diskette_marker_line("quillo", package).c_str(), stderr);
    return package;
  }
  // No HOME either: the current directory, as the programs take an unset QUILLO.
  const std::filesystem::path dir = user_package_dir();
  if (dir.empty()) return {};
  set_up_user_package(dir);
  return PackageLocation::directory(dir.string());
}
