/*
 * Builds the list of restorable documents by scanning the deleted folder for digit-named .line
 * files. A stem counts only when its .doc is there too; the description is then read from the kept
 * line and the result sorted by number.
 */
#include "storage/deleted_documents.h"

#include <algorithm>
#include <filesystem>

#include "storage/deleted_folder.h"
#include "storage/file_read.h"

namespace {

namespace fs = std::filesystem;

std::string description_of(const std::optional<RegisterEntry>& line) {
  return line ? line->description.data() : std::string();
}

bool all_digits(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// By number: shorter digits first once leading zeros are set aside, then as text.
bool by_number(const DeletedDocument& a, const DeletedDocument& b) {
  const auto value = [](const std::string& s) {
    // For a stem of zeros the search gives npos; min turns that into the size, so the value is
    // empty and sorts first.
    return std::string_view(s).substr(std::min(s.find_first_not_of('0'), s.size()));
  };
  const std::string_view x = value(a.stem);
  const std::string_view y = value(b.stem);
  if (x.size() != y.size()) return x.size() < y.size();
  // "99" precedes "0100" by length, 2 digits against 3; "007" and "7" tie, so the full text puts
  // "007" first.
  return x != y ? x < y : a.stem < b.stem;
}

}  // namespace

std::vector<DeletedDocument> deleted_documents(const PackageLocation& package) {
  std::vector<DeletedDocument> found;
  std::error_code error;
  const std::string dir = deleted_folder_path(package);
  if (folder_at(dir) != 0) return found;
  for (const auto& e : fs::directory_iterator(dir, error)) {
    const std::string stem = e.path().stem().string();
    if (e.path().extension() != ".line" || !all_digits(stem)) continue;
    if (plain_file_at(deleted_file_path(package, stem, ".line")) != 0 ||
        plain_file_at(deleted_file_path(package, stem, ".doc")) != 0)
      continue;
    // An unreadable kept line gives an empty description, but the document stays listed.
    found.push_back({.stem = stem,
                     .description = description_of(kept_line(package, stem)),
                     .answers = plain_file_at(deleted_file_path(package, stem, ".ans")) == 0});
  }
  std::sort(found.begin(), found.end(), by_number);
  return found;
}
