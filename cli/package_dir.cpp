// Which package a subcommand reads and writes.
#include "cli/package_dir.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "storage/startup.h"
#include "launcher/launcher.h"

std::string use_package_dir(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir += '/';
  install_dir = dir;
  floppy_mode = false;
  return dir;
}

std::string use_package_dir(const CommandLine& line) {
  if (line.has("package")) return use_package_dir(line.value("package"));
  if (std::getenv("QUILLO") != nullptr) {
    // The two-diskette marker names the same one directory here: the
    // subcommands never split the package over two drives.
    read_quillo(false);
    std::fputs(diskette_marker_line("quillo").c_str(), stderr);
    return use_package_dir(install_dir);
  }
  // No HOME either: the current directory, as the programs take an unset QUILLO.
  const std::filesystem::path dir = user_package_dir();
  return use_package_dir(dir.empty() ? std::string() : dir.string());
}
