// The line-file loader and the DOS text-mode reader under it.
#include "storage/line_file.h"

#include <algorithm>
#include <cstring>

#include <unistd.h>

namespace {

std::FILE* opened(const std::string& path, const FileKind& kind) {
  const int fd = open_for_reading(path, kind);
  if (fd < 0) return nullptr;
  std::FILE* file = ::fdopen(fd, "rb");
  if (file == nullptr) ::close(fd);
  return file;
}

}  // namespace

DosTextReader::DosTextReader(const std::string& path, const FileKind& kind)
    : file_(opened(path, kind)), remaining_(read_allowance(kind.limit)) {}

int DosTextReader::raw() {
  if (at_ == have_) {
    const std::size_t room = std::min(buffer_.size(), remaining_);
    have_ = room == 0 ? 0 : std::fread(buffer_.data(), 1, room, file_.get());
    at_ = 0;
    if (remaining_ != SIZE_MAX) remaining_ -= have_;
    // One byte past the limit was asked for: a file that long is refused.
    if (remaining_ == 0) have_ = 0;
    if (have_ == 0) return EOF;
  }
  return static_cast<unsigned char>(buffer_[at_++]);
}

int DosTextReader::next() {
  int c = pending_ != -2 ? pending_ : raw();
  pending_ = -2;
  if (c != '\r') return c;
  // Only the CR of a CR LF pair goes; a lone CR is text.
  const int after = raw();
  if (after == '\n') return '\n';
  pending_ = after;
  return c;
}

std::size_t DosTextReader::copy_plain(char* out, std::size_t room) {
  if (pending_ != -2) return 0;
  const char* from = buffer_.data() + at_;
  const std::size_t n = std::min(have_ - at_, room);
  std::size_t k = 0;
  while (k < n && from[k] != '\n' && from[k] != '\r') ++k;
  std::memcpy(out, from, k);
  at_ += k;
  return k;
}

int DosTextReader::read_line(char* buf, int size) {
  if (!file_ || size < 1) return 0;
  const auto limit = static_cast<std::size_t>(size - 1);
  std::size_t n = 0;
  while (n < limit) {
    // Runs of ordinary bytes straight from the buffer; line ends, CRs and
    // refills one character at a time.
    n += copy_plain(buf + n, limit - n);
    if (n == limit) break;
    const int c = next();
    if (c == EOF) break;
    buf[n++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  buf[n] = '\0';
  return static_cast<int>(n);
}

std::int16_t load_lines(const std::string& path, LineTable& table, const FileKind& kind) {
  DosTextReader in(path, kind);
  if (!in.is_open()) return 0;
  int count = 0;
  int used = 0;
  table.count = 0;
  for (;;) {
    // used stays below 64,000 here, so a full read ends inside the reserve.
    char* line = table.text.data() + used;
    if (in.read_line(line, LINE_READ_LIMIT + 1) == 0) return 1;
    table.line[count] = line;
    std::size_t length = std::strlen(line);
    if (length > 0 && line[length - 1] == '\n') line[--length] = '\0';
    table.count = static_cast<std::int16_t>(++count);
    used += static_cast<int>(length) + 1;
    if (count >= LINE_TABLE_LINES || used >= LINE_TEXT_LIMIT) return 0;
  }
}

std::string load_refusal(const std::string& path, const FileKind& kind) {
  std::string why = read_refusal(path, kind);
  return why.empty() ? "it has more lines than a table holds (" + std::to_string(LINE_TABLE_LINES) +
                           " lines, " + std::to_string(LINE_TEXT_LIMIT) + " characters)"
                     : why;
}

void split_list_line(const char* piece, std::span<char, 16> name, std::span<char, 74> text) {
  constexpr std::size_t NAME_CHARS = 15;
  constexpr std::size_t TEXT_CHARS = 71;
  const char* p = piece;
  std::size_t n = 0;
  while (n < NAME_CHARS && *p != '\0' && *p != ' ' && *p != '\n') name[n++] = *p++;
  name[n] = '\0';
  while (*p == ' ') ++p;
  n = 0;
  while (n < TEXT_CHARS && *p != '\0' && *p != '\n') text[n++] = *p++;
  text[n] = '\0';
}
