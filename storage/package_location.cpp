// The path rule every file of the package goes through.
#include "storage/package_location.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

// The two-diskette installation names its directories the DOS way; a drive
// letter "x:" is the directory /mnt/x, and the rest is taken in lower case
// because DOS paths ignore case.
std::string drive_directory(std::string_view dos_prefix) {
  std::string path = "/mnt/";
  path += static_cast<char>(std::tolower(static_cast<unsigned char>(dos_prefix[0])));
  for (char c : dos_prefix.substr(2)) {
    path += c == '\\' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return path;
}

struct FloppyPrefix {
  PackageFile kind;
  std::string_view dos_prefix;
};

// Drive A carries the programs and everything the user creates, drive B the
// authored files of the interview.
constexpr std::array FLOPPY_PREFIXES{
    FloppyPrefix{PackageFile::CATALOGUE, "b:\\quillo\\"},
    FloppyPrefix{PackageFile::QUESTIONNAIRE, "b:\\quillo\\"},
    FloppyPrefix{PackageFile::INFORMATION, "a:\\quillo\\"},
    FloppyPrefix{PackageFile::TEMPLATE_PART, "b:\\quillo\\"},
    FloppyPrefix{PackageFile::REGISTER_FILE, "a:\\quillo\\"},
    FloppyPrefix{PackageFile::SAVED_DOCUMENT, "a:\\quillo\\"},
    FloppyPrefix{PackageFile::NOTE_PAD, "a:\\quillo\\"},
    FloppyPrefix{PackageFile::PROGRAM, "a:\\QUILLO\\"},
};

}  // namespace

PackageLocation PackageLocation::directory(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return {.dir = std::move(dir)};
}

std::string PackageLocation::prefix(PackageFile kind) const {
  if (!two_diskette) return dir;
  const auto it = std::ranges::find(FLOPPY_PREFIXES, kind, &FloppyPrefix::kind);
  return drive_directory(it->dos_prefix);
}

std::string PackageLocation::path(PackageFile kind, std::string_view name) const {
  std::string path = prefix(kind);
  path += name;
  return path;
}
