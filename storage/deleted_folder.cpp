// Moving documents into deleted/ and back, and finishing a move a crash cut off.
#include "storage/deleted_folder.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "storage/file_read.h"
#include "storage/file_write.h"
#include "storage/line_file.h"
#include "storage/package_location.h"

namespace {

constexpr std::string_view DELETING = ".deleting";
constexpr std::string_view RESTORING = ".restoring";
// Beside a deletion's marker when a save takes the deleted document's
// place: the new document's file name.
constexpr std::string_view REPLACING = ".replacing";

bool exists(const std::string& path) { return on_disk(path) != OnDisk::ABSENT; }

bool all_digits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string package_path(const PackageLocation& package, std::string_view name) {
  return package.path(PackageFile::SAVED_DOCUMENT, name);
}

// "12" for "12.doc"; empty for any other name.
std::string_view stem_of(std::string_view name) {
  if (!name.ends_with(".doc") || !all_digits(name.substr(0, name.size() - 4))) return {};
  return name.substr(0, name.size() - 4);
}

// The next stem counting up in decimal, as long as it takes ("0099" -> "0100",
// "999" -> "1000"): no number is too large for the folder.
std::string next_stem(std::string stem) {
  for (auto it = stem.rbegin(); it != stem.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return stem;
    }
    *it = '0';
  }
  return "1" + stem;
}

bool stem_taken(const PackageLocation& package, std::string_view stem) {
  for (const std::string_view ext : {std::string_view(".doc"), std::string_view(".ans"),
                                     std::string_view(".line"), DELETING, RESTORING, REPLACING}) {
    if (exists(deleted_file_path(package, stem, ext))) return true;
  }
  return false;
}

std::string reason_for(std::string_view what, const WriteOutcome& outcome) {
  return std::string(what) + ": " + outcome.reason();
}

// The marker of a move: written beside, flushed, renamed in.
WriteOutcome write_marker(const std::string& path, std::string_view line) {
  std::string temp;
  if (const WriteOutcome written = write_temporary(path, line, kept_permissions(path), temp);
      !written)
    return written;
  const WriteOutcome placed = move_without_replacing(temp, path);
  if (!placed) ::unlink(temp.c_str());
  return placed;
}

void drop(const std::string& path) {
  if (::unlink(path.c_str()) == 0) sync_directory_of(path);
}

// The moves of one deletion or restore, undone in reverse unless kept.
class Moves {
 public:
  Moves() = default;
  Moves(const Moves&) = delete;
  Moves& operator=(const Moves&) = delete;
  ~Moves() { undo(); }
  // In reverse, so that a crash meanwhile leaves the document where its
  // marker finds it moved or not, with its answers to follow.
  void undo() {
    if (kept_ || done_.empty()) return;
    for (auto it = done_.rbegin(); it != done_.rend(); ++it)
      move_without_replacing(it->second, it->first);
    flush();
    done_.clear();
  }
  WriteOutcome move(const std::string& from, const std::string& to) {
    const WriteOutcome outcome = move_without_replacing(from, to);
    if (outcome) done_.emplace_back(from, to);
    return outcome;
  }
  // The moves on disk before the register changes.
  void flush() const {
    if (done_.empty()) return;
    sync_directory_of(done_.front().first);
    sync_directory_of(done_.front().second);
  }
  void keep() { kept_ = true; }

 private:
  std::vector<std::pair<std::string, std::string>> done_;
  bool kept_ = false;
};

// Whether a line of the locked register is one `is`; nullopt when the
// register cannot be read (then nothing is finished on a guess).
template <typename Is>
std::optional<bool> register_has(const RegisterLock& lock, Is is) {
  const auto entries = locked_entries(lock);
  if (!entries) return std::nullopt;
  return std::any_of(entries->begin(), entries->end(), is);
}

std::string answers_name(std::string_view stem) { return std::string(stem) + ".ans"; }

// A deletion cut off: its document still in place means nothing was moved
// (the answers go after the document); once moved, the answers follow, the
// line leaves the register and the marker becomes the kept line. A document
// in place again is a later save's, and so is a line then.
void finish_deletion(RegisterLock& lock, const PackageLocation& package, const std::string& stem,
                     const RegisterEntry& entry) {
  const std::string marker = deleted_file_path(package, stem, DELETING);
  const OnDisk kept = on_disk(deleted_file_path(package, stem, ".doc"));
  const OnDisk in_place = on_disk(package_path(package, entry.file_name.data()));
  const std::string answers = package_path(package, answers_name(stem_of(entry.file_name.data())));
  const OnDisk answers_in_place = on_disk(answers);
  if (kept == OnDisk::UNKNOWN || in_place == OnDisk::UNKNOWN || answers_in_place == OnDisk::UNKNOWN)
    return;
  if (kept != OnDisk::REGULAR) return drop(marker);
  const auto listed = register_has(lock, [&](const RegisterEntry& e) { return same_entry(e, entry); });
  if (!listed) return;
  if (in_place == OnDisk::ABSENT && *listed) {
    if (answers_in_place == OnDisk::REGULAR &&
        !move_without_replacing(answers, deleted_file_path(package, stem, ".ans")))
      return;
    if (!rewrite_register(lock, register_path(package), entry)) return;
  }
  if (move_without_replacing(marker, deleted_file_path(package, stem, ".line")))
    sync_directory_of(marker);
}

// A restore cut off: its document still in deleted/ means nothing was
// moved; once moved (no save takes the number of a file on disk), the
// answers follow, the line goes into the register and the kept line goes.
void finish_restore(RegisterLock& lock, const PackageLocation& package, const std::string& stem,
                    const RegisterEntry& entry) {
  const std::string marker = deleted_file_path(package, stem, RESTORING);
  const std::string name = entry.file_name.data();
  const std::string answers = deleted_file_path(package, stem, ".ans");
  const std::string answers_in_place = package_path(package, answers_name(stem_of(name)));
  const OnDisk kept = on_disk(deleted_file_path(package, stem, ".doc"));
  const OnDisk in_place = on_disk(package_path(package, name));
  const OnDisk kept_answers = on_disk(answers);
  if (kept == OnDisk::UNKNOWN || in_place == OnDisk::UNKNOWN || kept_answers == OnDisk::UNKNOWN)
    return;
  if (kept == OnDisk::REGULAR || in_place != OnDisk::REGULAR) return drop(marker);
  if (kept_answers == OnDisk::REGULAR && !move_without_replacing(answers, answers_in_place)) return;
  const auto named = register_has(lock, [&](const RegisterEntry& e) { return name == e.file_name.data(); });
  if (!named || (!*named && !append_register_line(lock, name, entry.description.data()))) return;
  ::unlink(deleted_file_path(package, stem, ".line").c_str());
  drop(marker);
}

struct DirCloser {
  void operator()(DIR* d) const { ::closedir(d); }
};

// The stems in deleted/ of the files ending in ext.
std::vector<std::string> stems_with(const PackageLocation& package, std::string_view ext) {
  std::vector<std::string> found;
  std::unique_ptr<DIR, DirCloser> d(::opendir(deleted_folder_path(package).c_str()));
  if (!d) return found;
  while (const dirent* e = ::readdir(d.get())) {
    const std::string_view name = e->d_name;
    if (name.ends_with(ext) && all_digits(name.substr(0, name.size() - ext.size())))
      found.emplace_back(name.substr(0, name.size() - ext.size()));
  }
  return found;
}

// The markers in deleted/: stem and whether it is a deletion's.
std::vector<std::pair<std::string, bool>> markers(const PackageLocation& package) {
  std::vector<std::pair<std::string, bool>> found;
  for (std::string& stem : stems_with(package, DELETING)) found.emplace_back(std::move(stem), true);
  for (std::string& stem : stems_with(package, RESTORING))
    found.emplace_back(std::move(stem), false);
  return found;
}

// The file name a replacement's marker holds; nullopt for none.
std::optional<std::string> replacement_of(const PackageLocation& package, std::string_view stem) {
  const std::string path = deleted_file_path(package, stem, REPLACING);
  if (on_disk(path) != OnDisk::REGULAR) return std::nullopt;
  const auto bytes = read_whole_file(path, REGISTER_FILE);
  if (!bytes) return std::nullopt;
  return bytes->substr(0, bytes->find_first_of("\r\n"));
}

// A replacement cut off before its save was made: whatever was moved goes
// back (the answers went after the document, so they come back first).
void undo_deletion(const PackageLocation& package, const std::string& stem,
                   const RegisterEntry& entry) {
  const std::string document = package_path(package, entry.file_name.data());
  const std::string answers = package_path(package, answers_name(stem_of(entry.file_name.data())));
  const std::string kept = deleted_file_path(package, stem, ".doc");
  const std::string kept_answers = deleted_file_path(package, stem, ".ans");
  const OnDisk states[] = {on_disk(document), on_disk(answers), on_disk(kept),
                           on_disk(kept_answers)};
  if (std::find(std::begin(states), std::end(states), OnDisk::UNKNOWN) != std::end(states)) return;
  if (states[3] == OnDisk::REGULAR && !move_without_replacing(kept_answers, answers)) return;
  if (states[2] == OnDisk::REGULAR && !move_without_replacing(kept, document)) return;
  sync_directory_of(document);
  sync_directory_of(kept);
  drop(deleted_file_path(package, stem, DELETING));
}

std::optional<RegisterEntry> marker_entry(const std::string& path) {
  const auto bytes = read_whole_file(path, REGISTER_FILE);
  if (!bytes) return std::nullopt;
  RegisterEntry entry = register_entry_of(*bytes);
  if (stem_of(entry.file_name.data()).empty()) return std::nullopt;  // never one of ours
  return entry;
}

// Why the deleted document's files cannot be put back as they are: the
// folder or a file of it is a link, or no plain file; empty when they can.
std::string planted_refusal(const PackageLocation& package, std::string_view stem) {
  const auto refused = [](const std::string& path, int error) {
    return path + ": " + read_refusal(error, REGISTER_FILE);
  };
  if (const int e = folder_at(deleted_folder_path(package)); e != 0 && e != ENOENT)
    return refused(deleted_folder_path(package), e);
  for (const std::string_view ext : {".doc", ".ans", ".line"}) {
    const std::string path = deleted_file_path(package, stem, ext);
    if (const int e = plain_file_at(path); e != 0 && e != ENOENT) return refused(path, e);
  }
  return {};
}

}  // namespace

std::optional<RegisterEntry> kept_line(const PackageLocation& package, std::string_view stem) {
  DosTextReader in(deleted_file_path(package, stem, ".line"), REGISTER_FILE);
  std::array<char, LIST_READ_BUFFER> piece{};
  if (!in.is_open() || in.read_line(piece.data(), LIST_READ_BUFFER) <= 0) return std::nullopt;
  RegisterEntry e;
  split_list_line(piece.data(), e.file_name, e.description);
  return e;
}

OnDisk on_disk(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0) return S_ISREG(st.st_mode) ? OnDisk::REGULAR : OnDisk::OTHER;
  return errno == ENOENT ? OnDisk::ABSENT : OnDisk::UNKNOWN;
}

std::string deleted_folder_path(const PackageLocation& package) {
  return package.prefix(PackageFile::SAVED_DOCUMENT) + std::string(DELETED_FOLDER);
}

std::string deleted_file_path(const PackageLocation& package, std::string_view stem,
                              std::string_view ext) {
  return deleted_folder_path(package) + "/" + std::string(stem) + std::string(ext);
}

std::optional<std::string> ready_deleted_folder(const PackageLocation& package) {
  const std::string folder = deleted_folder_path(package);
  if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST)
    return reason_for(DELETED_FOLDER, {errno});
  struct stat st {};
  if (::lstat(folder.c_str(), &st) != 0) return reason_for(DELETED_FOLDER, {errno});
  if (S_ISLNK(st.st_mode)) return reason_for(DELETED_FOLDER, {ELOOP});
  if (!S_ISDIR(st.st_mode)) return std::string(DELETED_FOLDER) + ": it is a file, not a folder";
  // Made before the package directory was shared, or by a umask that keeps
  // the group out: its owner opens it to the group.
  const mode_t shared = group_shared_mode(folder, st.st_mode & 07777);
  if (st.st_uid == ::geteuid() && shared != (st.st_mode & 07777)) ::chmod(folder.c_str(), shared);
  return std::nullopt;
}

Kept keep_deleted(RegisterLock& lock, const PackageLocation& package, const RegisterEntry& entry,
                  std::string_view line, const std::string& document,
                  const Replacement* replacement) {
  if (auto refused = ready_deleted_folder(package)) return {.stem = {}, .error = *refused};
  const std::string stem = [&] {
    std::string s(stem_of(entry.file_name.data()));
    while (stem_taken(package, s)) s = next_stem(s);
    return s;
  }();
  const std::string marker = deleted_file_path(package, stem, DELETING);
  const std::string replacing_marker = deleted_file_path(package, stem, REPLACING);
  const std::string folder = std::string(DELETED_FOLDER) + "/";
  // The replacement's marker first: a deletion marker of a replacement
  // never stands without it.
  if (replacement != nullptr) {
    if (const WriteOutcome written = write_marker(replacing_marker, replacement->name + "\r\n");
        !written)
      return {.stem = {}, .error = reason_for(folder, written)};
  }
  const auto give_up = [&](std::string error) {
    drop(marker);
    if (replacement != nullptr) drop(replacing_marker);
    return Kept{.stem = {}, .error = std::move(error)};
  };
  if (const WriteOutcome written = write_marker(marker, line); !written)
    return give_up(reason_for(folder, written));
  const std::string answers = package_path(package, answers_name(stem_of(entry.file_name.data())));
  const OnDisk has_answers = on_disk(answers);
  Moves moves;
  WriteOutcome moved = has_answers == OnDisk::UNKNOWN ? WriteOutcome{errno} : WriteOutcome{};
  if (moved) moved = moves.move(document, deleted_file_path(package, stem, ".doc"));
  if (moved && has_answers == OnDisk::REGULAR)
    moved = moves.move(answers, deleted_file_path(package, stem, ".ans"));
  if (!moved) {
    moves.undo();
    return give_up(reason_for(folder, moved));
  }
  moves.flush();
  if (replacement != nullptr) {
    if (auto failed = replacement->commit()) {
      moves.undo();
      return give_up(std::move(*failed));
    }
  }
  const Rewrite rewrite = rewrite_register(lock, register_path(package), entry);
  // Once the replacement is made the deletion is only finished: a failed
  // rewrite leaves the markers for the next holder of the lock to finish.
  if (!rewrite && replacement != nullptr) {
    moves.keep();
    return {.stem = stem, .error = {}};
  }
  if (!rewrite) {
    moves.undo();
    return give_up(
        reason_for(REGISTER_NAME, rewrite.outcome ? WriteOutcome{EIO} : rewrite.outcome));
  }
  moves.keep();
  // Should this fail, the next holder of the lock finishes it.
  if (move_without_replacing(marker, deleted_file_path(package, stem, ".line")))
    sync_directory_of(marker);
  if (replacement != nullptr) drop(replacing_marker);
  return {.stem = stem, .error = {}};
}

Restoration restore_deleted(const PackageLocation& package, std::string_view stem) {
  const std::string register_file = register_path(package);
  RegisterLock lock = lock_register(register_file, true);
  if (lock.fd() < 0) return {.error = reason_for(REGISTER_NAME, {errno})};
  finish_interrupted_moves(lock, package);
  if (std::string refused = planted_refusal(package, stem); !refused.empty())
    return {.error = refused};
  const bool kept =
      all_digits(stem) && on_disk(deleted_file_path(package, stem, ".line")) == OnDisk::REGULAR;
  const std::optional<RegisterEntry> line = kept ? kept_line(package, stem) : std::nullopt;
  if (!line || on_disk(deleted_file_path(package, stem, ".doc")) != OnDisk::REGULAR)
    return {.error = "no deleted document " + std::string(stem)};
  // The number it had is in its line; the folder's stem may differ when an
  // earlier deletion of that number was there first.
  auto addition = RegisterAddition::begin(std::move(lock), register_file, document_number(*line));
  if (!addition) return {.error = reason_for(REGISTER_NAME, {errno != 0 ? errno : EIO})};
  const std::string name = addition->file_name();
  const std::string marker = deleted_file_path(package, stem, RESTORING);
  if (const WriteOutcome written =
          write_marker(marker, name + " " + line->description.data() + "\r\n");
      !written)
    return {.error = reason_for(std::string(DELETED_FOLDER) + "/", written)};
  const OnDisk has_answers = on_disk(deleted_file_path(package, stem, ".ans"));
  Moves moves;
  WriteOutcome moved = has_answers == OnDisk::UNKNOWN ? WriteOutcome{errno} : WriteOutcome{};
  if (moved)
    moved = moves.move(deleted_file_path(package, stem, ".doc"), package_path(package, name));
  std::string failed_name = name;
  if (moved && has_answers == OnDisk::REGULAR) {
    failed_name = answers_name(stem_of(name));
    moved =
        moves.move(deleted_file_path(package, stem, ".ans"), package_path(package, failed_name));
  }
  if (!moved) {
    moves.undo();
    drop(marker);
    return {.error = reason_for(package_path(package, failed_name), moved)};
  }
  moves.flush();
  if (const WriteOutcome appended = addition->append(line->description.data()); !appended) {
    moves.undo();
    drop(marker);
    return {.error = "the register could not be written: " + appended.reason()};
  }
  moves.keep();
  ::unlink(deleted_file_path(package, stem, ".line").c_str());
  drop(marker);
  return {.number = addition->number(), .had = document_number(*line).value_or(-1), .error = {}};
}

void finish_interrupted_moves(RegisterLock& lock, const PackageLocation& package) {
  for (const auto& [stem, deletion] : markers(package)) {
    const std::string marker = deleted_file_path(package, stem, deletion ? DELETING : RESTORING);
    const std::optional<RegisterEntry> entry = marker_entry(marker);
    if (!entry) continue;
    if (!deletion) {
      finish_restore(lock, package, stem, *entry);
      continue;
    }
    // A replacement is finished only once its save made its line.
    const std::optional<std::string> replaced_by = replacement_of(package, stem);
    const std::optional<bool> saved =
        replaced_by
            ? register_has(
                  lock, [&](const RegisterEntry& e) { return *replaced_by == e.file_name.data(); })
            : std::optional<bool>(true);
    if (!saved) continue;
    if (*saved) {
      finish_deletion(lock, package, stem, *entry);
    } else {
      undo_deletion(package, stem, *entry);
    }
  }
  // A replacement's marker outlives its deletion's only by a crash.
  for (const std::string& stem : stems_with(package, REPLACING)) {
    if (on_disk(deleted_file_path(package, stem, DELETING)) == OnDisk::ABSENT)
      drop(deleted_file_path(package, stem, REPLACING));
  }
}
