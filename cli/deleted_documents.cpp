#include "cli/deleted_documents.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <optional>

#include "cli/saved_documents.h"
#include "storage/file_read.h"
#include "storage/file_write.h"
#include "storage/line_file.h"
#include "storage/register.h"
#include "storage/startup.h"

namespace {

namespace fs = std::filesystem;

std::string deleted_path(long n, std::string_view ext) {
  return file_prefix(PackageFile::saved_document) + std::string(DELETED_FOLDER) + "/" +
         std::to_string(n) + std::string(ext);
}

std::string package_path(long n, std::string_view ext) {
  return file_path(PackageFile::saved_document, std::to_string(n) + std::string(ext));
}

// The register line kept beside a deleted document, read as the register
// reader reads a line; nullopt when there is none.
std::optional<RegisterEntry> kept_line(long n) {
  DosTextReader in(deleted_path(n, ".line"), REGISTER_FILE);
  std::array<char, LIST_READ_BUFFER> piece{};
  if (!in.is_open() || in.read_line(piece.data(), LIST_READ_BUFFER) <= 0) return std::nullopt;
  RegisterEntry e;
  split_list_line(piece.data(), e.file_name, e.description);
  return e;
}

std::optional<long> number_of(std::string_view stem) {
  long n = -1;
  const auto [end, error] = std::from_chars(stem.data(), stem.data() + stem.size(), n);
  if (error != std::errc() || end != stem.data() + stem.size() || n < 0) return std::nullopt;
  return n;
}

// A rename that fails rather than replace what is at `to`.
int move_file(const std::string& from, const std::string& to) {
  return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0 ? 0
                                                                                          : errno;
}

// Files moved so far, moved back unless the restore is kept.
class Moves {
 public:
  ~Moves() {
    if (kept_) return;
    for (auto it = done_.rbegin(); it != done_.rend(); ++it) move_file(it->second, it->first);
  }
  int move(const std::string& from, const std::string& to) {
    const int error = move_file(from, to);
    if (error == 0) done_.emplace_back(from, to);
    return error;
  }
  void keep() { kept_ = true; }

 private:
  std::vector<std::pair<std::string, std::string>> done_;
  bool kept_ = false;
};

std::string failure(const std::string& what, int error) {
  return what + ": " + WriteOutcome{error}.reason();
}

std::string deleted_folder() {
  return file_prefix(PackageFile::saved_document) + std::string(DELETED_FOLDER);
}

// Why deleted document n's files cannot be put back as they are: the folder
// or a file of it is a link, or no plain file; empty when they can.
std::string planted_refusal(long n) {
  const auto refused = [](const std::string& path, int error) {
    return path + ": " + read_refusal(error, REGISTER_FILE);
  };
  if (const int e = folder_at(deleted_folder()); e != 0 && e != ENOENT)
    return refused(deleted_folder(), e);
  for (const std::string_view ext : {".doc", ".ans", ".line"}) {
    const std::string path = deleted_path(n, ext);
    if (const int e = plain_file_at(path); e != 0 && e != ENOENT) return refused(path, e);
  }
  return {};
}

}  // namespace

std::vector<DeletedDocument> deleted_documents() {
  std::vector<DeletedDocument> found;
  std::error_code error;
  if (folder_at(deleted_folder()) != 0) return found;
  for (const auto& e : fs::directory_iterator(deleted_folder(), error)) {
    if (e.path().extension() != ".line") continue;
    const std::optional<long> n = number_of(e.path().stem().string());
    if (!n || plain_file_at(deleted_path(*n, ".doc")) != 0) continue;
    const std::optional<RegisterEntry> line = kept_line(*n);
    found.push_back({.number = *n,
                     .description = line ? line->description.data() : "",
                     .answers = plain_file_at(deleted_path(*n, ".ans")) == 0});
  }
  std::sort(found.begin(), found.end(),
            [](const DeletedDocument& a, const DeletedDocument& b) { return a.number < b.number; });
  return found;
}

Restoration restore_document(long n) {
  if (std::string refused = planted_refusal(n); !refused.empty()) return {.error = refused};
  const std::optional<RegisterEntry> line = kept_line(n);
  if (!line || plain_file_at(deleted_path(n, ".doc")) != 0)
    return {.error = "no deleted document " + std::to_string(n)};
  const bool answers = plain_file_at(deleted_path(n, ".ans")) == 0;
  // The number it had is in its line; the folder's own number may differ
  // when an earlier deletion of that number was there first.
  const std::optional<long> had = document_number(*line);
  auto addition = RegisterAddition::begin(file_path(PackageFile::register_file, REGISTER_NAME),
                                          had.value_or(n));
  if (!addition)
    return {.error = "the register " + std::string(REGISTER_NAME) + " could not be opened"};
  const long m = addition->number();
  Moves moves;
  if (const int e = moves.move(deleted_path(n, ".doc"), package_path(m, ".doc")))
    return {.error = failure(package_path(m, ".doc"), e)};
  if (answers) {
    if (const int e = moves.move(deleted_path(n, ".ans"), package_path(m, ".ans")))
      return {.error = failure(package_path(m, ".ans"), e)};
  }
  sync_directory_of(package_path(m, ".doc"));
  if (const WriteOutcome appended = addition->append(line->description.data()); !appended)
    return {.error = "the register could not be written: " + appended.reason()};
  moves.keep();
  ::unlink(deleted_path(n, ".line").c_str());
  sync_directory_of(deleted_path(n, ".line"));
  return {.number = m, .error = {}};
}
