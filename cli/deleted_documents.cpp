/*
 * Lists the deleted documents by scanning their folder for .line files named in digits. An entry
 * counts only if its .line and .doc both pass plain_file_at(); a missing .ans merely clears the
 * answers flag. The description is read from the .line file, and the result is sorted last because
 * a directory scan has no set order.
 */
#include "cli/deleted_documents.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "storage/file_read.h"
#include "storage/line_file.h"
#include "storage/startup.h"

namespace {

namespace fs = std::filesystem;

bool all_digits(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The description in deleted/<stem>.line, read as the register reader reads a line.
std::string kept_description(const std::string& stem) {
  // A file that cannot be opened or has no line gives an empty description; the document is listed
  // all the same.
  DosTextReader in(deleted_file_path(stem, ".line"), REGISTER_FILE);
  std::array<char, LIST_READ_BUFFER> piece{};
  if (!in.is_open() || in.read_line(piece.data(), LIST_READ_BUFFER) <= 0) return {};
  RegisterEntry e;
  split_list_line(piece.data(), e.file_name, e.description);
  return e.description.data();
}

// By number: shorter digits first once leading zeros are set aside, then as text.
bool by_number(const DeletedDocument& a, const DeletedDocument& b) {
  // "007" becomes "7". For "000" the search finds nothing, and std::min turns npos into the
  // length, giving an empty view that sorts first.
  const auto value = [](const std::string& s) {
    return std::string_view(s).substr(std::min(s.find_first_not_of('0'), s.size()));
  };
  const std::string_view x = value(a.stem);
  const std::string_view y = value(b.stem);
  // Comparing lengths puts "9" before "10" without converting to an integer, so a long run of
  // digits cannot overflow.
  if (x.size() != y.size()) return x.size() < y.size();
  // Equal values such as "07" and "7" fall back to the full stem, which keeps the order definite.
  return x != y ? x < y : a.stem < b.stem;
}

}  // namespace

std::vector<DeletedDocument> deleted_documents() {
  std::vector<DeletedDocument> found;
  std::error_code error;
  const std::string dir = file_prefix(PackageFile::saved_document) + std::string(DELETED_FOLDER);
  if (folder_at(dir) != 0) return found;
  for (const auto& e : fs::directory_iterator(dir, error)) {
    const std::string stem = e.path().stem().string();
    if (e.path().extension() != ".line" || !all_digits(stem)) continue;
    if (plain_file_at(deleted_file_path(stem, ".line")) != 0 ||
        plain_file_at(deleted_file_path(stem, ".doc")) != 0)
      continue;
    found.push_back({.stem = stem,
                     .description = kept_description(stem),
                     .answers = plain_file_at(deleted_file_path(stem, ".ans")) == 0});
  }
  std::sort(found.begin(), found.end(), by_number);
  return found;
}
