// Reading and atomically replacing note.pad.
#include "output/note_pad_file.h"

#include <fstream>
#include <sstream>

#include "frame/file_write.h"

std::optional<std::string> read_note_pad(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream all;
  all << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return all.str();
}

bool replace_note_pad(const std::string& path, std::string_view bytes) {
  return static_cast<bool>(replace_file(path, bytes, kept_permissions(path)));
}
