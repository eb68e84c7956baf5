// Deleting a saved document: register file first, then the document file.
#include "review/deletion.h"

#include <unistd.h>

#include <algorithm>

#include "frame/file_write.h"
#include "frame/startup.h"
#include "review/register_items.h"

namespace {

std::string register_path() { return file_path(PackageFile::register_file, REGISTER_NAME); }

// The one place a deleted document's file goes. A file that is already gone
// is no failure: the entry has left the register. unlink, not remove: a
// directory of that name stays.
void discard_document_file(const std::string& path) {
  if (::unlink(path.c_str()) == 0) sync_directory_of(path);
}

void reload(Register& reg) {
  if (load_register(register_path(), reg)) list_register_items(reg);
}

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

RegisterEntry take_out_entry(Register& reg, int i) {
  const RegisterEntry removed = reg.entry[i];
  std::copy(reg.entry.begin() + i + 1, reg.entry.begin() + reg.count, reg.entry.begin() + i);
  --reg.count;
  reg.entry[reg.count] = RegisterEntry{};
  list_register_items(reg);
  return removed;
}

Deletion delete_saved_document(Register& reg, int i) {
  if (i <= 0 || i >= reg.count) return {.result = Deletion::kept, .reason = {}};
  const std::string first_name = reg.entry[0].file_name.data();
  const RegisterEntry removed = take_out_entry(reg, i);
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
  discard_document_file(*path);
  return {.result = Deletion::deleted, .reason = {}};
}
