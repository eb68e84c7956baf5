// The wrap pass: merged paragraphs cut into lines of at most 66 characters.
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include "engine/assemble.h"

namespace {

// The lines are written back into the text area from a copy of the merged
// text: a run without a blank needs one byte more for its cut, so the lines
// can outgrow the paragraphs they came from.
class LineWriter {
 public:
  explicit LineWriter(LineTable& doc) : doc_(doc) { doc_.count = 0; }

  // Enters one line; false once the line table or the text area is full.
  bool put(const char* from, std::size_t length) {
    if (doc_.count == LINE_TABLE_LINES || pos_ == doc_.text.size()) return false;
    length = std::min(length, doc_.text.size() - pos_ - 1);
    char* line = doc_.text.data() + pos_;
    std::memcpy(line, from, length);
    line[length] = '\0';
    doc_.line[doc_.count++] = line;
    pos_ += length + 1;
    return true;
  }

 private:
  LineTable& doc_;
  std::size_t pos_ = 0;
};

using Text = std::array<char, LINE_TEXT_LIMIT + LINE_TEXT_RESERVE>;

// One line of the wrap: text[start, line_end) is the line; the next line
// starts at `next`, unless this is the last one.
struct WrappedLine {
  std::size_t line_end;
  std::size_t next;
  bool last;
};

// The line reached 66 characters at i: it is cut at its last blank, or
// after its 66th character when it has none.
WrappedLine cut_at_width(const char* text, std::size_t i, std::size_t blank, std::size_t end) {
  if (blank == end) return {.line_end = i, .next = i, .last = false};
  std::size_t next = blank + 1;
  // A cut on the paragraph's own trailing blank ends the paragraph: its NUL
  // starts the next line instead of adding an empty one, and at the end of
  // the text nothing follows.
  if (next == end) return {.line_end = blank, .next = end, .last = true};
  if (text[next] == '\0') ++next;
  return {.line_end = blank, .next = next, .last = false};
}

WrappedLine cut_line(const char* text, std::size_t start, std::size_t end) {
  std::size_t blank = end;  // the line's last blank; end when none yet
  std::size_t examined = 0;
  for (std::size_t i = start; i < end; ++i) {
    // A NUL ends the line; the next one starts after it, even at the end of
    // the text, where it is then an empty last line.
    if (text[i] == '\0') return {.line_end = i, .next = i + 1, .last = false};
    if (text[i] == ' ') blank = i;
    if (examined == static_cast<std::size_t>(DOCUMENT_WIDTH))
      return cut_at_width(text, i, blank, end);
    ++examined;
  }
  return {.line_end = end, .next = end, .last = true};
}

}  // namespace

void wrap_document(LineTable& document, std::size_t end, std::vector<std::size_t>* starts) {
  // The lines are written over the text area, so they are cut from a copy.
  const auto merged = std::make_unique_for_overwrite<Text>();
  end = std::min(end, merged->size());
  std::copy_n(document.text.begin(), end, merged->begin());
  const char* text = merged->data();
  LineWriter out(document);
  const auto put = [&](std::size_t start, std::size_t length) {
    if (!out.put(text + start, length)) return false;
    if (starts != nullptr) starts->push_back(start);
    return true;
  };
  for (std::size_t start = 0;;) {
    const WrappedLine line = cut_line(text, start, end);
    if (!put(start, line.line_end - start) || line.last) return;
    if (line.next == end) {
      put(end, 0);
      return;
    }
    start = line.next;
  }
}
