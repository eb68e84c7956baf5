// Deleting a saved document: under the register lock, its files into the
// folder of deleted documents, then its line out of the register.
#include "review/deletion.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "storage/deleted_folder.h"
#include "storage/file_write.h"
#include "storage/line_file.h"
#include "storage/startup.h"

namespace {

std::string register_path() { return file_path(PackageFile::register_file, REGISTER_NAME); }

// The register's bytes through the lock's handle.
std::optional<std::string> locked_text(const RegisterLock& lock) {
  std::string text;
  std::array<char, 4096> piece{};
  ssize_t n = 0;
  while ((n = ::pread(lock.fd(), piece.data(), piece.size(), static_cast<off_t>(text.size()))) > 0)
    text.append(piece.data(), static_cast<std::size_t>(n));
  if (n < 0) return std::nullopt;
  return text;
}

void reload(Register& reg) { load_register(register_path(), reg); }

Deletion failed(std::string reason) {
  return {.result = Deletion::failed, .reason = std::move(reason), .kept_as = {}};
}

// Under the held lock: the line alone, or the line and the files into deleted/.
Deletion delete_locked(RegisterLock& lock, const RegisterEntry& removed, bool keeps_files) {
  const auto text = locked_text(lock);
  const auto entries = locked_entries(lock);
  if (!text || !entries)
    return failed(std::string(REGISTER_NAME) + ": " + WriteOutcome{EIO}.reason());
  if (std::none_of(entries->begin(), entries->end(),
                   [&](const RegisterEntry& e) { return same_entry(e, removed); }))
    return {.result = Deletion::already_deleted, .reason = {}, .kept_as = {}};
  const auto path = document_path(removed);
  const OnDisk file = keeps_files ? on_disk(*path) : OnDisk::other;
  if (file == OnDisk::unknown)
    return failed(std::string(removed.file_name.data()) + ": " + WriteOutcome{errno}.reason());
  if (file == OnDisk::regular) {
    Kept kept =
        keep_deleted(lock, register_path(), removed, register_line_of(*text, removed), *path);
    if (kept.stem.empty()) return failed(std::move(kept.error));
    return {.result = Deletion::deleted, .reason = {}, .kept_as = std::move(kept.stem)};
  }
  if (const Rewrite rewrite = rewrite_register(lock, register_path(), removed); !rewrite)
    return failed(std::string(REGISTER_NAME) + ": " + rewrite.outcome.reason());
  // No file, nothing to keep; a folder or a link of that name stays.
  return {.result = file == OnDisk::absent ? Deletion::deleted : Deletion::line_only,
          .reason = {},
          .kept_as = {}};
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

std::string register_line_of(std::string_view text, const RegisterEntry& entry) {
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size() - 1) + 1;
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end);
    if (!same_entry(register_entry_of(line), entry)) continue;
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
  if (i <= 0 || i >= reg.count) return {.result = Deletion::kept, .reason = {}, .kept_as = {}};
  const std::string first_name = reg.entry[0].file_name.data();
  const RegisterEntry removed = take_out_entry(reg, i);
  const std::string_view name(removed.file_name.data());
  const bool keeps_files =
      document_path(removed) && deletable_document_name(name) && name != first_name;
  Deletion deletion;
  {
    RegisterLock lock = lock_register(register_path(), false);
    if (lock.fd() < 0) {
      deletion = failed(std::string(REGISTER_NAME) + ": " + WriteOutcome{errno}.reason());
    } else {
      finish_interrupted_moves(lock, register_path());
      deletion = delete_locked(lock, removed, keeps_files);
    }
  }
  if (deletion.result != Deletion::deleted) reload(reg);
  return deletion;
}
