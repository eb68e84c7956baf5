// Reading note.pad and writing it back without losing anyone's notes.
#include "output/note_pad_file.h"

#include <sys/stat.h>

#include <cerrno>

#include "frame/file_read.h"

namespace {

constexpr int beside_limit = 999;

bool exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

NotePadWriteBack write_beside(const std::string& path, std::string_view bytes) {
  for (int n = 1; n <= beside_limit; ++n) {
    const std::string name = path + "." + std::to_string(n);
    if (exists(name)) continue;
    return {replace_file(name, bytes, kept_permissions(path)), name};
  }
  return {WriteOutcome{EEXIST}, {}};
}

}  // namespace

std::optional<std::string> read_note_pad(const std::string& path) { return read_whole_file(path); }

WriteOutcome replace_note_pad(const std::string& path, std::string_view bytes) {
  return replace_file(path, bytes, kept_permissions(path));
}

NotePadWriteBack write_back_note_pad(const std::string& path, std::string_view bytes,
                                     const NotePadOrigin& origin) {
  const std::optional<std::string> now = read_note_pad(path);
  if (now && now != origin.disk) {
    if (bytes == origin.pad) return {};
    return write_beside(path, bytes);
  }
  WriteOutcome outcome = replace_note_pad(path, bytes);
  // A folder the user may not write to, with a note.pad the user may: the
  // file itself takes the text.
  if (!outcome && (outcome.error == EACCES || outcome.error == EPERM) && now) {
    if (const WriteOutcome in_place = rewrite_in_place(path, bytes)) outcome = in_place;
  }
  return {outcome, {}};
}
