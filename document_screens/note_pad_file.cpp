// Reading note.pad and writing it back without losing anyone's notes.
#include "document_screens/note_pad_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "storage/file_read.h"

namespace {

constexpr int BESIDE_LIMIT = 999;

// Made in one go with O_EXCL, no temporary renamed into place: another
// session's file of that name is never replaced, and a session that starts
// meanwhile has no temporary of ours to clear away, lock or no lock.
WriteOutcome write_new(const std::string& name, std::string_view bytes, mode_t mode) {
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  if (fd < 0) return {errno};
  WriteOutcome outcome;
  if (!write_all(fd, bytes) || ::fsync(fd) != 0) outcome = {errno != 0 ? errno : EIO};
  if (::close(fd) != 0 && outcome) outcome = {errno};
  if (!outcome) ::unlink(name.c_str());
  return outcome;
}

NotePadWriteBack write_beside(const std::string& path, std::string_view bytes,
                              NotePadWriteBack::Cause cause) {
  for (int n = 1; n <= BESIDE_LIMIT; ++n) {
    const std::string name = path + "." + std::to_string(n);
    const WriteOutcome outcome = write_new(name, bytes, kept_permissions(path));
    if (outcome.error == EEXIST) continue;
    if (outcome) sync_directory_of(name);
    return {outcome, outcome ? name : std::string(), cause};
  }
  return {WriteOutcome{EEXIST}, {}, cause};
}

}  // namespace

std::optional<std::string> read_note_pad(const std::string& path) {
  return read_whole_file(path, NOTE_PAD_FILE);
}

bool kept_unread(int read_error) { return read_error != ENOENT && read_error != EISDIR; }

WriteOutcome replace_note_pad(const std::string& path, std::string_view bytes) {
  return replace_file(path, bytes, kept_permissions(path));
}

NotePadWriteBack write_back_note_pad(const std::string& path, std::string_view bytes,
                                     const NotePadOrigin& origin) {
  const std::optional<std::string> now = read_note_pad(path);
  // A note.pad that cannot be read (a link, a device, a giant) is nobody's
  // to replace.
  const bool refused = !now && kept_unread(errno);
  if (refused || (now && now != origin.disk)) {
    if (bytes == origin.pad) return {};
    return write_beside(
        path, bytes,
        refused ? NotePadWriteBack::Cause::UNREADABLE : NotePadWriteBack::Cause::CHANGED);
  }
  WriteOutcome outcome = replace_note_pad(path, bytes);
  // A folder the user may not write to, with a note.pad the user may: the
  // file itself takes the text.
  if (!outcome && (outcome.error == EACCES || outcome.error == EPERM) && now) {
    if (const WriteOutcome in_place = rewrite_in_place(path, bytes)) outcome = in_place;
  }
  return {outcome, {}};
}

NotePadWriteBack keep_note_pad_beside(const std::string& path, std::string_view bytes,
                                      const NotePadOrigin& origin) {
  if (bytes == origin.pad) return {};
  return write_beside(path, bytes, NotePadWriteBack::Cause::UNLOCKED);
}
