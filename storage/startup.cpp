// Start-up values: QUILLO read into the package's location.
#include "storage/startup.h"

#include <cstdlib>

namespace {

// The marker is a '2' in the last place but one, whatever follows it. The size test comes first
// because size() - 2 would wrap round on a shorter value.
bool carries_marker(std::string_view value) {
  return value.size() >= 2 && value[value.size() - 2] == '2';
}

}  // namespace

PackageLocation read_quillo(FloppyModeUse use) {
  const char* value = std::getenv("QUILLO");
  std::string dir = value ? value : "";
  const bool marker = carries_marker(dir);
  // Both the '2' and the character after it go, so "/mnt/a/quillo2x" becomes "/mnt/a/quillo/".
  if (marker) dir.replace(dir.size() - 2, 2, "/");
  PackageLocation package = PackageLocation::directory(std::move(dir));
  package.two_diskette = marker && use == KEEP_FLOPPY_MODE;
  return package;
}

std::string diskette_marker_line(std::string_view program, const PackageLocation& package) {
  const char* value = std::getenv("QUILLO");
  // The variable is read afresh because package.dir has already lost the marker, and two_diskette
  // is false when the mode was dropped.
  if (value == nullptr || !carries_marker(value)) return {};
  std::string line = std::string(program) + ": QUILLO=" + value +
                     " ends in the two-diskette marker (a 2 before its last character): ";
  if (package.two_diskette) {
    line += "the programs and your files are taken from " +
            package.prefix(PackageFile::REGISTER_FILE) + ", the document kinds from " +
            package.prefix(PackageFile::CATALOGUE);
  } else {
    line += "the package directory is " + package.dir;
  }
  return line + "\n";
}
