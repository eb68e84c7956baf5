// The note pad's text: lines laid end to end in one fixed store, each ended
// by a NUL, the last line always the one being typed. Text is only added at
// the end; the last line wraps at 70 characters.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr int PAD_TEXT_BYTES = 16002;  // NULs included
inline constexpr int PAD_LINE_LIMIT = 1000;
inline constexpr int PAD_WIDTH = 70;          // longest line typing makes
inline constexpr int PAD_READ_LIMIT = 254;    // longest line read from note.pad

class NotePadText {
 public:
  NotePadText() { clear(); }

  // Takes the contents of note.pad (DOS text: CR LF or LF line ends). What
  // does not fit the store is kept aside and written back unchanged after the
  // pad's own lines. A file without lines gives one empty line.
  void load(std::string_view file);
  // One empty line; the part kept aside is dropped too.
  void clear();

  enum class Typed {
    REFUSED,   // not printable, or the pad is full
    APPENDED,  // the character went onto the last line
    WRAPPED,   // the last line was broken once: line(count()-2) got shorter
    REFLOWED,  // a long line read from the file was broken more than once
  };
  Typed type(char c);
  // Enter: a new empty last line; false when the pad is full.
  bool enter();

  enum class Erased { NOTHING, CHARACTER, LINE };
  // Deletes the last character, or removes an empty last line (never the only).
  Erased backspace();

  int count() const { return count_; }
  std::string_view line(int i) const;
  std::string_view last_line() const { return line(count_ - 1); }
  int bytes_used() const { return used_; }

  // note.pad as it is written back: every line and CR LF, then what was kept aside.
  std::string file_bytes() const;
  // The printed pages: a form feed before every page, the first included.
  std::string print_bytes() const;

 private:
  int last_start() const { return start_[count_ - 1]; }
  bool break_last_line();
  void add_line(std::string_view text);

  std::array<char, PAD_TEXT_BYTES> text_{};
  std::array<std::uint16_t, PAD_LINE_LIMIT> start_{};
  int used_ = 0;
  int count_ = 0;
  std::string kept_aside_;
};
