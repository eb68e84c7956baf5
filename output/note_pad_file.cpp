// Reading note.pad and writing it back without losing anyone's notes.
#include "output/note_pad_file.h"

#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>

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

// Read with stdio: the file streams would bring in the standard library's
// locale machinery, a good part of the program's memory, for one read.
std::optional<std::string> read_note_pad(const std::string& path) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!in) return std::nullopt;
  std::string all;
  std::array<char, 4096> buffer;
  std::size_t n = 0;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), in.get())) > 0) all.append(buffer.data(), n);
  if (std::ferror(in.get()) != 0) return std::nullopt;
  return all;
}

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
