// Start-up values and the path rule every file of the package goes through.
#include "storage/startup.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

std::string install_dir;
bool floppy_mode = false;
std::string subtitle;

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
    FloppyPrefix{PackageFile::catalogue, "b:\\quillo\\"},
    FloppyPrefix{PackageFile::questionnaire, "b:\\quillo\\"},
    FloppyPrefix{PackageFile::information, "a:\\quillo\\"},
    FloppyPrefix{PackageFile::template_part, "b:\\quillo\\"},
    FloppyPrefix{PackageFile::register_file, "a:\\quillo\\"},
    FloppyPrefix{PackageFile::saved_document, "a:\\quillo\\"},
    FloppyPrefix{PackageFile::note_pad, "a:\\quillo\\"},
    FloppyPrefix{PackageFile::program, "a:\\QUILLO\\"},
};

bool carries_marker(std::string_view value) {
  return value.size() >= 2 && value[value.size() - 2] == '2';
}

}  // namespace

void read_quillo(bool keep_floppy_mode) {
  const char* value = std::getenv("QUILLO");
  install_dir = value ? value : "";
  floppy_mode = false;
  const std::size_t n = install_dir.size();
  if (carries_marker(install_dir)) {
    install_dir.replace(n - 2, 2, "/");
    floppy_mode = keep_floppy_mode;
  }
  // An empty value means the current directory; appending '/' to it would
  // turn it into the root directory.
  if (!install_dir.empty() && install_dir.back() != '/') install_dir += '/';
}

std::string diskette_marker_line(std::string_view program) {
  const char* value = std::getenv("QUILLO");
  if (value == nullptr || !carries_marker(value)) return {};
  std::string line = std::string(program) + ": QUILLO=" + value +
                     " ends in the two-diskette marker (a 2 before its last character): ";
  if (floppy_mode) {
    line += "the programs and your files are taken from " +
            file_prefix(PackageFile::register_file) + ", the document kinds from " +
            file_prefix(PackageFile::catalogue);
  } else {
    line += "the package directory is " + install_dir;
  }
  return line + "\n";
}

void take_subtitle(int argc, char** argv) {
  subtitle = argc == 2 ? argv[1] : "";
  std::ranges::replace(subtitle, '@', ' ');
}

std::string encode_subtitle(std::string_view text) {
  std::string encoded{text};
  std::ranges::replace(encoded, ' ', '@');
  return encoded;
}

std::string file_prefix(PackageFile kind) {
  if (!floppy_mode) return install_dir;
  const auto it = std::ranges::find(FLOPPY_PREFIXES, kind, &FloppyPrefix::kind);
  return drive_directory(it->dos_prefix);
}

std::string file_path(PackageFile kind, std::string_view name) {
  std::string path = file_prefix(kind);
  path += name;
  return path;
}
