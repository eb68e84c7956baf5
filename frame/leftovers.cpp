// Clearing away what a crash in the middle of a replacement left.
#include "frame/leftovers.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "frame/file_write.h"
#include "frame/register.h"
#include "frame/startup.h"

namespace {

// The dot and the six characters that mkostemp fills in.
constexpr std::size_t temp_tail = 7;  // ".XXXXXX"

// The test for empty text is needed because all_of is true of an empty range; without it
// "note.pad." and ".doc" would pass as numbered names.
bool all_digits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The names the package replaces: the register, the note pad and the notes
// put beside it, saved documents and their answers.
bool replaced_name(std::string_view name) {
  if (name == REGISTER_NAME || name == "note.pad") return true;
  // "note.pad." has 9 characters, so "note.pad.12" leaves "12" to be checked.
  if (name.starts_with("note.pad.")) return all_digits(name.substr(9));
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos) return false;
  const std::string_view ext = name.substr(dot);
  return (ext == ".doc" || ext == ".ans") && all_digits(name.substr(0, dot));
}

struct DirCloser {
  void operator()(DIR* d) const { ::closedir(d); }
};

// An empty prefix means the current directory. A directory that cannot be opened is skipped, and
// the sync is made only if something was removed.
void remove_in(const std::string& prefix) {
  const std::string dir = prefix.empty() ? "." : prefix;
  std::unique_ptr<DIR, DirCloser> d(::opendir(dir.c_str()));
  if (!d) return;
  bool removed = false;
  while (const dirent* e = ::readdir(d.get())) {
    if (!is_leftover_temporary(e->d_name)) continue;
    // The unlink stands before the "||" so that it runs for each leftover; the other way round,
    // the first success would stop further removals.
    removed = ::unlinkat(::dirfd(d.get()), e->d_name, 0) == 0 || removed;
  }
  if (removed) sync_directory_of(prefix + ".");
}

}  // namespace

// Undoes the temporary file's pattern: ".17.doc.AbC123" has 14 characters, and 14 - 1 - 7 = 6 of
// them, from the second on, give "17.doc". The size check leaves at least one character for the
// name and keeps the subtraction from wrapping.
bool is_leftover_temporary(std::string_view entry) {
  if (entry.size() <= 1 + temp_tail || entry[0] != '.') return false;
  const std::string_view name = entry.substr(1, entry.size() - 1 - temp_tail);
  return replaced_name(name) && is_temporary_of(entry, name);
}

// Removes files only while holding the register's exclusive lock. If the register cannot be opened
// or another holder has the lock, it returns without waiting and removes nothing.
void remove_leftover_temporaries() {
  const std::string reg = file_path(PackageFile::register_file, REGISTER_NAME);
  const int fd = ::open(reg.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    // A set, so that a folder shared by several kinds of file is scanned once.
    const std::set<std::string> folders = {file_prefix(PackageFile::register_file),
                                           file_prefix(PackageFile::saved_document),
                                           file_prefix(PackageFile::note_pad)};
    for (const std::string& prefix : folders) remove_in(prefix);
    ::flock(fd, LOCK_UN);
  }
  ::close(fd);
}
