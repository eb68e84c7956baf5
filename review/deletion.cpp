// Deleting a saved document: table, register file, then the document file.
#include "review/deletion.h"

#include <unistd.h>

#include <algorithm>

#include "frame/startup.h"
#include "review/register_items.h"

std::optional<std::string> document_path(const RegisterEntry& entry) {
  const std::string_view name(entry.file_name.data());
  if (!plain_file_name(name)) return std::nullopt;
  return file_path(PackageFile::saved_document, name);
}

RegisterEntry take_out_entry(Register& reg, int i) {
  const RegisterEntry removed = reg.entry[i];
  std::copy(reg.entry.begin() + i + 1, reg.entry.begin() + reg.count, reg.entry.begin() + i);
  --reg.count;
  reg.entry[reg.count] = RegisterEntry{};
  list_register_items(reg);
  return removed;
}

bool delete_saved_document(Register& reg, int i) {
  if (i <= 0 || i >= reg.count) return true;
  const RegisterEntry removed = take_out_entry(reg, i);
  if (!rewrite_register(file_path(PackageFile::register_file, REGISTER_NAME), removed))
    return false;
  // A file that is already gone is no failure: the entry has left the
  // register. unlink, not remove: a directory of that name stays.
  if (const auto path = document_path(removed)) ::unlink(path->c_str());
  return true;
}
