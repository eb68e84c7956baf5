// The line-file loader: a DOS text file into a table of NUL-terminated lines
// packed back to back in one fixed text area, with no allocation per line.
// Also the text-mode line reader that every list and template reader shares.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>

#include "storage/file_read.h"

inline constexpr int LINE_TABLE_LINES = 4000;
inline constexpr int LINE_TEXT_LIMIT = 64000;    // bytes used before the loader stops
inline constexpr int LINE_TEXT_RESERVE = 255;    // room for the line that crosses it
inline constexpr int LINE_READ_LIMIT = 254;      // characters per line read
inline constexpr int LIST_READ_BUFFER = 82;      // catalogue and register reads: 81 characters

// The count stands before the arrays, on the page their first lines use: at
// their end it took one more page of memory for every table in use.
struct LineTable {
  std::int16_t count = 0;
  std::array<char*, LINE_TABLE_LINES> line{};
  std::array<char, LINE_TEXT_LIMIT + LINE_TEXT_RESERVE> text{};

  LineTable() = default;
  LineTable(const LineTable&) = delete;  // line[] points into text
  LineTable& operator=(const LineTable&) = delete;
};

// 1: read to the end. 0: cannot be opened or is refused as `kind` (table
// untouched; read_refusal says why), or a limit was reached (the lines read
// so far are in place and counted).
std::int16_t load_lines(const std::string& path, LineTable& table, const FileKind& kind);

// Why load_lines gave 0 for path, in words for a message.
std::string load_refusal(const std::string& path, const FileKind& kind);

// Reads a file as DOS text mode does: a CR right before a LF is dropped, so
// CR LF and bare LF files read alike. read_line behaves as the C line read
// with a buffer of `size` bytes: at most size - 1 characters, stopping after
// a newline, always NUL-terminated.
class DosTextReader {
 public:
  // Opened as open_for_reading opens it; the end comes at kind.limit bytes
  // at the latest (a file grown meanwhile), and the read has failed then.
  DosTextReader(const std::string& path, const FileKind& kind);
  // Takes the file over; the read ends after `limit` bytes, as above.
  explicit DosTextReader(std::FILE* file, std::size_t limit = SIZE_MAX)
      : file_(file), remaining_(read_allowance(limit)) {}
  bool is_open() const { return file_ != nullptr; }
  // The number of characters stored (embedded NULs included); 0 at the end.
  int read_line(char* buf, int size);
  // A read failed: the end seen was no end of the file.
  bool failed() const {
    return file_ != nullptr && (std::ferror(file_.get()) != 0 || remaining_ == 0);
  }

 private:
  int next();  // one translated character, EOF at the end
  // Copies buffered bytes up to a CR, a LF or room; the number copied.
  std::size_t copy_plain(char* out, std::size_t room);
  int raw();   // one byte of the file, EOF at the end
  static std::size_t read_allowance(std::size_t limit) {
    return limit == SIZE_MAX ? SIZE_MAX : limit + 1;
  }

  struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  std::unique_ptr<std::FILE, Closer> file_;
  std::array<char, 8192> buffer_{};
  std::size_t have_ = 0;
  std::size_t at_ = 0;
  int pending_ = -2;  // a byte looked at after a CR and put back; -2 none
  // Bytes the limit still allows, plus one: 0 once a read found more.
  std::size_t remaining_ = SIZE_MAX;
};

// One line of a list file (catalogue, register) as both readers take it: the
// name up to the first blank or 15 characters, the blanks after it skipped,
// then the text up to the newline or 71 characters. A line without a blank
// ends its name at the newline and has an empty text.
void split_list_line(const char* piece, std::span<char, 16> name, std::span<char, 74> text);
