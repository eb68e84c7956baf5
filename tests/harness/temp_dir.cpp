#include "tests/harness/terminal.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace harness {
namespace {

std::filesystem::path base_dir() {
  const char* tmp = std::getenv("TMPDIR");
  return tmp && *tmp ? tmp : "/tmp";
}

}  // namespace

TempDir::TempDir() {
  // Tests point QUILLO at "<dir>/"; a name ending in '2' would make that the
  // two-diskette marker, so such a name is given back and drawn again.
  for (int tries = 0; tries < 100; ++tries) {
    std::string pattern = (base_dir() / "quillo-test-XXXXXX").string();
    // A failure leaves the path empty: the test's own checks then fail loudly
    // instead of writing into a directory that was never made.
    if (!mkdtemp(pattern.data())) return;
    if (pattern.back() != '2') {
      path_ = pattern;
      return;
    }
    std::error_code ignored;
    std::filesystem::remove(pattern, ignored);
  }
}

TempDir::~TempDir() {
  if (path_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempDir::write(std::string_view name, std::string_view contents) const {
  if (path_.empty()) return;
  const auto file = std::filesystem::path(path_) / name;
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
}

std::string TempDir::read(std::string_view name) const {
  std::ifstream in(std::filesystem::path(path_) / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool TempDir::exists(std::string_view name) const {
  std::error_code ignored;
  return std::filesystem::exists(std::filesystem::path(path_) / name, ignored);
}

}  // namespace harness
