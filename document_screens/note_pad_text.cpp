// The note pad's text store: typing, wrapping, Enter, Backspace, and the
// bytes of note.pad and of the printed pages.
#include "document_screens/note_pad_text.h"

#include <algorithm>
#include <cstring>

#include "document_screens/print.h"

namespace {

// Splits a line that is too long the way typing breaks it: at its last blank
// (dropped), else after 70 characters. Returns the part that stays and the
// rest; cost is what the break adds to the store (1 for the new NUL).
struct Break {
  std::string_view kept;
  std::string_view rest;
  int cost;
};

Break break_line(std::string_view line) {
  const auto blank = line.rfind(' ');
  if (blank != std::string_view::npos)
    return {line.substr(0, blank), line.substr(blank + 1), 0};
  return {line.substr(0, PAD_WIDTH), line.substr(PAD_WIDTH), 1};
}

// One line of note.pad read as the DOS line read does: at most 254
// characters, a CR before the LF dropped. A line of exactly 254 characters
// ends at its own newline rather than leaving an empty line behind.
std::string_view next_line(std::string_view& file) {
  const std::size_t end = std::min(file.find('\n'), file.size());
  std::string_view line = file.substr(0, end);
  std::size_t taken = end < file.size() ? end + 1 : end;
  if (!line.empty() && line.back() == '\r' && end < file.size()) line.remove_suffix(1);
  if (line.size() > PAD_READ_LIMIT) {
    line = line.substr(0, PAD_READ_LIMIT);
    taken = PAD_READ_LIMIT;
  }
  file.remove_prefix(taken);
  return line;
}

}  // namespace

void NotePadText::clear() {
  text_[0] = '\0';
  start_[0] = 0;
  used_ = 1;
  count_ = 1;
  kept_aside_.clear();
}

void NotePadText::add_line(std::string_view text) {
  if (!text.empty()) std::memcpy(text_.data() + used_, text.data(), text.size());
  start_[count_++] = static_cast<std::uint16_t>(used_);
  used_ += static_cast<int>(text.size());
  text_[used_++] = '\0';
}

void NotePadText::load(std::string_view file) {
  used_ = 0;
  count_ = 0;
  kept_aside_.clear();
  while (!file.empty()) {
    std::string_view rest = file;
    const std::string_view line = next_line(rest);
    const bool fits = count_ < PAD_LINE_LIMIT &&
                      used_ + static_cast<int>(line.size()) + 1 <= PAD_TEXT_BYTES;
    if (!fits) {
      kept_aside_ = file;
      break;
    }
    add_line(line);
    file = rest;
  }
  if (count_ == 0) clear();
}

std::string_view NotePadText::line(int i) const {
  const int end = i + 1 < count_ ? start_[i + 1] - 1 : used_ - 1;
  return {text_.data() + start_[i], static_cast<std::size_t>(end - start_[i])};
}

// Breaks the last line once; the store has been checked to have room.
bool NotePadText::break_last_line() {
  const std::string_view last = last_line();
  if (last.size() <= static_cast<std::size_t>(PAD_WIDTH)) return false;
  const Break b = break_line(last);
  const int cut = last_start() + static_cast<int>(b.kept.size());
  if (b.cost > 0) {  // no blank to drop: make room for the new line's NUL
    std::memmove(text_.data() + cut + 1, text_.data() + cut, static_cast<std::size_t>(used_ - cut));
    ++used_;
  }
  text_[cut] = '\0';
  start_[count_++] = static_cast<std::uint16_t>(cut + 1);
  return true;
}

NotePadText::Typed NotePadText::type(char c) {
  if (c < 32 || c > 126) return Typed::REFUSED;
  // Work out first what the character costs, so a full pad stays as it was.
  std::string grown(last_line());
  grown += c;
  int lines = 0;
  int bytes = 1;
  std::string_view rest = grown;
  while (rest.size() > static_cast<std::size_t>(PAD_WIDTH)) {
    const Break b = break_line(rest);
    rest = b.rest;
    bytes += b.cost;
    ++lines;
  }
  if (count_ + lines > PAD_LINE_LIMIT || used_ + bytes > PAD_TEXT_BYTES) return Typed::REFUSED;

  text_[used_ - 1] = c;
  text_[used_++] = '\0';
  int breaks = 0;
  while (break_last_line()) ++breaks;
  if (breaks == 0) return Typed::APPENDED;
  return breaks == 1 && line(count_ - 2).size() <= static_cast<std::size_t>(PAD_WIDTH)
             ? Typed::WRAPPED
             : Typed::REFLOWED;
}

bool NotePadText::enter() {
  if (count_ >= PAD_LINE_LIMIT || used_ + 1 > PAD_TEXT_BYTES) return false;
  add_line({});
  return true;
}

NotePadText::Erased NotePadText::backspace() {
  if (!last_line().empty()) {
    text_[--used_ - 1] = '\0';
    return Erased::CHARACTER;
  }
  if (count_ == 1) return Erased::NOTHING;
  --count_;
  --used_;
  return Erased::LINE;
}

std::string NotePadText::file_bytes() const {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(used_ + count_) + kept_aside_.size());
  for (int i = 0; i < count_; ++i) {
    bytes += line(i);
    bytes += "\r\n";
  }
  return bytes + kept_aside_;
}

std::string NotePadText::print_bytes() const {
  PageLayout pages(true);
  for (int i = 0; i < count_; ++i) pages.add(line(i));
  return pages.bytes();
}
