// Deleting a saved document: register file first, then the document's files
// into the folder of deleted documents.
#include "review/deletion.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "storage/file_read.h"
#include "storage/file_write.h"
#include "storage/line_file.h"
#include "storage/startup.h"

namespace {

std::string register_path() { return file_path(PackageFile::register_file, REGISTER_NAME); }

bool same_entry(const RegisterEntry& a, const RegisterEntry& b) {
  return std::strcmp(a.file_name.data(), b.file_name.data()) == 0 &&
         std::strcmp(a.description.data(), b.description.data()) == 0;
}

// The line as the register reader takes it: its first 81 characters, the CR
// before the LF dropped.
RegisterEntry entry_of(std::string_view line) {
  if (line.ends_with('\n')) line.remove_suffix(1);
  if (line.ends_with('\r')) line.remove_suffix(1);
  std::array<char, LIST_READ_BUFFER> piece{};
  line.substr(0, LIST_READ_BUFFER - 1).copy(piece.data(), LIST_READ_BUFFER - 1);
  RegisterEntry e;
  split_list_line(piece.data(), e.file_name, e.description);
  return e;
}

bool exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

bool regular_file(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string bytes_of(const std::string& path) {
  return read_whole_file(path, REGISTER_FILE).value_or(std::string());
}

std::string deleted_path(std::string_view stem, std::string_view ext) {
  return file_prefix(PackageFile::saved_document) + std::string(DELETED_FOLDER) + "/" +
         std::string(stem) + std::string(ext);
}

// The document's number in deleted/: its own, or the next one free there
// when an earlier deletion holds it.
std::string free_number(std::string_view digits) {
  std::string number(digits);
  for (long k = 1; exists(deleted_path(number, ".doc")) || exists(deleted_path(number, ".ans")) ||
                   exists(deleted_path(number, ".line"));
       ++k) {
    number = digits.size() < 10 ? std::to_string(std::stol(std::string(digits)) + k)
                                : std::string(digits) + "-" + std::to_string(k);
  }
  return number;
}

bool move_into(const std::string& from, const std::string& to) {
  return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
}

// Moves the document (a plain file) and its answers into deleted/ beside the
// register line; false when the folder could not take them (nothing of this
// document is left there then).
bool keep_deleted(const std::string& document, const std::string& answers, std::string_view digits,
                  const std::string& line) {
  const std::string folder = file_prefix(PackageFile::saved_document) + std::string(DELETED_FOLDER);
  if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) return false;
  // A link planted as deleted/ would take the document somewhere else.
  if (folder_at(folder) != 0) return false;
  const std::string number = free_number(digits);
  const std::string line_path = deleted_path(number, ".line");
  if (!replace_file(line_path, line, kept_permissions(line_path))) return false;
  if (!move_into(document, deleted_path(number, ".doc"))) {
    ::unlink(line_path.c_str());
    return false;
  }
  if (exists(answers)) move_into(answers, deleted_path(number, ".ans"));
  sync_directory_of(line_path);
  sync_directory_of(document);
  return true;
}

// The one place a deleted document's files go: into deleted/, or, what is
// no plain file or what the folder cannot take, removed. A file that is
// already gone is no failure: the entry has left the register. unlink, not
// remove: a directory of that name stays.
void discard_document_files(const std::string& path, std::string_view name, const std::string& line) {
  const std::string_view digits = name.substr(0, name.size() - 4);
  const std::string answers = file_path(PackageFile::saved_document, std::string(digits) + ".ans");
  if (regular_file(path) && keep_deleted(path, answers, digits, line)) return;
  const bool gone = ::unlink(path.c_str()) == 0;
  if (::unlink(answers.c_str()) == 0 || gone) sync_directory_of(path);
}

void reload(Register& reg) { load_register(register_path(), reg); }

}  // namespace

std::optional<std::string> document_path(const RegisterEntry& entry) {
  const std::string_view name(entry.file_name.data());
  if (!plain_file_name(name)) return std::nullopt;
  return file_path(PackageFile::saved_document, name);
}

bool deletable_document_name(std::string_view name) {
  constexpr std::string_view suffix = ".doc";
  if (name.size() <= suffix.size() || !name.ends_with(suffix)) return false;
  const std::string_view digits = name.substr(0, name.size() - suffix.size());
  return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
         digits.find_first_not_of('0') != std::string_view::npos;
}

std::string register_line_of(std::string_view text, const RegisterEntry& entry) {
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size() - 1) + 1;
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end);
    if (!same_entry(entry_of(line), entry)) continue;
    return line.ends_with('\n') ? std::string(line) : std::string(line) + "\r\n";
  }
  return std::string(entry.file_name.data()) + " " + entry.description.data() + "\r\n";
}

RegisterEntry take_out_entry(Register& reg, int i) {
  const RegisterEntry removed = reg.entry[i];
  std::copy(reg.entry.begin() + i + 1, reg.entry.begin() + reg.count, reg.entry.begin() + i);
  --reg.count;
  reg.entry[reg.count] = RegisterEntry{};
  return removed;
}

Deletion delete_saved_document(Register& reg, int i) {
  if (i <= 0 || i >= reg.count) return {.result = Deletion::kept, .reason = {}};
  const std::string first_name = reg.entry[0].file_name.data();
  const RegisterEntry removed = take_out_entry(reg, i);
  // The line as it stands, taken before the rewrite drops it.
  const std::string line = register_line_of(bytes_of(register_path()), removed);
  const Rewrite rewrite = rewrite_register(register_path(), removed);
  if (!rewrite.line_found) {
    reload(reg);
    return {.result = Deletion::already_deleted, .reason = {}};
  }
  if (!rewrite.outcome) {
    reload(reg);
    return {.result = Deletion::failed, .reason = rewrite.outcome.reason()};
  }
  const std::string_view name(removed.file_name.data());
  const auto path = document_path(removed);
  if (!path || !deletable_document_name(name) || name == first_name) {
    return {.result = Deletion::line_only, .reason = {}};
  }
  discard_document_files(*path, name, line);
  return {.result = Deletion::deleted, .reason = {}};
}
