// Clearing away what a crash in the middle of a replacement left.
#include "storage/leftovers.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "storage/deleted_folder.h"
#include "storage/file_write.h"
#include "storage/register.h"
#include "storage/register_lock.h"

namespace {

constexpr std::size_t TEMP_TAIL = 7;  // ".XXXXXX"

bool all_digits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The names the package replaces: the register, the note pad and the notes
// put beside it, saved documents and their answers, and the register lines
// kept with deleted documents and the markers of a move into deleted/ or out.
bool replaced_name(std::string_view name) {
  if (name == REGISTER_NAME || name == "note.pad") return true;
  if (name.starts_with("note.pad.")) return all_digits(name.substr(9));
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos) return false;
  const std::string_view ext = name.substr(dot);
  return (ext == ".doc" || ext == ".ans" || ext == ".line" || ext == ".deleting" ||
          ext == ".restoring" || ext == ".replacing") &&
         all_digits(name.substr(0, dot));
}

struct DirCloser {
  void operator()(DIR* d) const { ::closedir(d); }
};

// The file names the register's lines start with, sorted. A sorted vector
// rather than a std::set: the tree's code lies in a part of the shared
// standard library nothing else here touches, and maps 128 KiB more of it.
std::vector<std::string> named_files(int register_fd) {
  std::string text;
  std::array<char, 4096> piece{};
  for (ssize_t n; (n = ::pread(register_fd, piece.data(), piece.size(), static_cast<off_t>(text.size()))) > 0;) {
    text.append(piece.data(), static_cast<std::size_t>(n));
  }
  std::vector<std::string> names;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string line = text.substr(at, end - at);
    names.push_back(line.substr(0, line.find_first_of(" \t\r")));
    at = end + 1;
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A save that crashed after its register line and before its renames: the
// document's (or its answers') temporary file, complete and on disk, whose
// name is missing while a line names the document.
bool finishes_a_save(const std::string& prefix, std::string_view name,
                     const std::vector<std::string>& named) {
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos || !all_digits(name.substr(0, dot))) return false;
  struct stat st {};
  return std::binary_search(named.begin(), named.end(), std::string(name.substr(0, dot)) + ".doc") &&
         ::lstat((prefix + std::string(name)).c_str(), &st) != 0 && errno == ENOENT;
}

void clear_in(const std::string& prefix, const std::vector<std::string>& named) {
  const std::string dir = prefix.empty() ? "." : prefix;
  std::unique_ptr<DIR, DirCloser> d(::opendir(dir.c_str()));
  if (!d) return;
  bool changed = false;
  while (const dirent* e = ::readdir(d.get())) {
    const std::string_view entry = e->d_name;
    if (!is_leftover_temporary(entry)) continue;
    const std::string name(entry.substr(1, entry.size() - 1 - TEMP_TAIL));
    const std::string path = prefix + std::string(entry);
    if (!prefix.ends_with(std::string(DELETED_FOLDER) + "/") && finishes_a_save(prefix, name, named)) {
      changed = static_cast<bool>(move_without_replacing(path, prefix + name)) || changed;
    } else {
      changed = ::unlink(path.c_str()) == 0 || changed;
    }
  }
  if (changed) sync_directory_of(prefix + ".");
}

// The register's lock if it is free at once (a session that holds it may
// have temporaries in progress): one that can append, or, for a user who
// may only read the register, one that still lets the clearing go as far
// as the folder allows (no move is finished then). The lock's open refuses
// a link or a FIFO planted as the register, which would hang every start.
RegisterLock start_lock(const std::string& reg, bool& can_change) {
  constexpr std::chrono::milliseconds AT_ONCE(0);
  RegisterLock lock = lock_register(reg, false, AT_ONCE);
  can_change = lock.fd() >= 0;
  if (can_change || errno != EACCES) return lock;
  return RegisterLock(reg, O_RDONLY, AT_ONCE);
}

}  // namespace

bool is_leftover_temporary(std::string_view entry) {
  if (entry.size() <= 1 + TEMP_TAIL || entry[0] != '.') return false;
  const std::string_view name = entry.substr(1, entry.size() - 1 - TEMP_TAIL);
  return replaced_name(name) && is_temporary_of(entry, name);
}

void remove_leftover_temporaries(const PackageLocation& package) {
  const std::string reg = register_path(package);
  bool can_change = false;
  RegisterLock lock = start_lock(reg, can_change);
  if (lock.fd() >= 0) {
    if (can_change) finish_interrupted_moves(lock, package);
    // The folders may coincide; each is cleared once.
    std::vector<std::string> folders;
    for (std::string prefix :
         {package.prefix(PackageFile::REGISTER_FILE), package.prefix(PackageFile::SAVED_DOCUMENT),
          deleted_folder_path(package) + "/", package.prefix(PackageFile::NOTE_PAD)}) {
      if (std::find(folders.begin(), folders.end(), prefix) == folders.end()) folders.push_back(std::move(prefix));
    }
    const std::vector<std::string> named = named_files(lock.fd());
    for (const std::string& prefix : folders) clear_in(prefix, named);
  }
}
