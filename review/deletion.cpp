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
#include "storage/register_lines.h"

namespace {

void reload(const PackageLocation& package, Register& reg) {
  load_register(register_path(package), reg);
}

Deletion failed(std::string reason) {
  return {.result = Deletion::FAILED, .reason = std::move(reason), .kept_as = {}};
}

// Under the held lock: the line alone, or the line and the files into deleted/.
Deletion delete_locked(RegisterLock& lock, const PackageLocation& package,
                       const RegisterEntry& removed, bool keeps_files) {
  // Text and entries are read under the lock, so the decision rests on what the register holds now
  // and not on the caller's table, which may be older.
  const auto text = locked_text(lock);
  const auto entries = locked_entries(lock);
  if (!text || !entries)
    return failed(std::string(REGISTER_NAME) + ": " + WriteOutcome{EIO}.reason());
  if (std::none_of(entries->begin(), entries->end(),
                   [&](const RegisterEntry& e) { return same_entry(e, removed); }))
    return {.result = Deletion::ALREADY_DELETED, .reason = {}, .kept_as = {}};
  const auto path = document_path(package, removed);
  // The path is dereferenced only with keeps_files set, which the caller does only when
  // document_path gave one. Otherwise OTHER stands in, which leads to taking out the line alone.
  const OnDisk file = keeps_files ? on_disk(*path) : OnDisk::OTHER;
  if (file == OnDisk::UNKNOWN)
    return failed(std::string(removed.file_name.data()) + ": " + WriteOutcome{errno}.reason());
  if (file == OnDisk::REGULAR) {
    // Here keep_deleted deals with the line as well as the files, so rewrite_register below is not
    // called. An empty stem is its sign of failure.
    Kept kept = keep_deleted(lock, package, removed, register_line_of(*text, removed), *path);
    if (kept.stem.empty()) return failed(std::move(kept.error));
    return {.result = Deletion::DELETED, .reason = {}, .kept_as = std::move(kept.stem)};
  }
  if (const Rewrite rewrite = rewrite_register(lock, register_path(package), removed); !rewrite)
    return failed(std::string(REGISTER_NAME) + ": " + rewrite.outcome.reason());
  // No file, nothing to keep; a folder or a link of that name stays.
  return {.result = file == OnDisk::ABSENT ? Deletion::DELETED : Deletion::LINE_ONLY,
          .reason = {},
          .kept_as = {}};
}

}  // namespace

// Needs 0 <= i < count. With three entries and i = 1, entry 2 is copied to slot 1, count becomes 2
// and slot 2 is cleared, so no stale copy stays behind the end.
RegisterEntry take_out_entry(Register& reg, int i) {
  const RegisterEntry removed = reg.entry[i];
  std::copy(reg.entry.begin() + i + 1, reg.entry.begin() + reg.count, reg.entry.begin() + i);
  --reg.count;
  reg.entry[reg.count] = RegisterEntry{};
  return removed;
}

Deletion delete_saved_document(const PackageLocation& package, Register& reg, int i) {
  // Covers entry 0 and any index outside the table, before the table or the register is touched.
  if (i <= 0 || i >= reg.count) return {.result = Deletion::KEPT, .reason = {}, .kept_as = {}};
  const std::string first_name = reg.entry[0].file_name.data();
  const RegisterEntry removed = take_out_entry(reg, i);
  const std::string_view name(removed.file_name.data());
  // The files may move only if the name is a plain one, is a saved document's, and is not also
  // used by entry 0.
  const bool keeps_files =
      document_path(package, removed) && deletable_document_name(name) && name != first_name;
  Deletion deletion;
  {
    // The inner block ends the lock's lifetime before the table is loaded again.
    RegisterLock lock = lock_register(register_path(package), false);
    if (lock.fd() < 0) {
      deletion = failed(std::string(REGISTER_NAME) + ": " + WriteOutcome{errno}.reason());
    } else {
      // Has to come before delete_locked reads the register and looks for the document on disk.
      finish_interrupted_moves(lock, package);
      deletion = delete_locked(lock, package, removed, keeps_files);
    }
  }
  // The entry left the table before the outcome was known, so after a refusal this reload brings
  // it back.
  if (deletion.result != Deletion::DELETED) reload(package, reg);
  return deletion;
}
