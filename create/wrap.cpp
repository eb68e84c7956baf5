// The wrap pass: merged paragraphs cut into lines of at most 66 characters.
#include <algorithm>
#include <array>
#include <cstring>

#include "create/assemble.h"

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

}  // namespace

void wrap_document(LineTable& document, std::size_t end) {
  static Text merged;
  end = std::min(end, merged.size());
  std::copy_n(document.text.begin(), end, merged.begin());
  const char* text = merged.data();
  LineWriter out(document);
  std::size_t start = 0;  // the current line
  for (;;) {
    std::size_t i = start;
    std::size_t blank = end;  // the line's last blank; end when none yet
    std::size_t examined = 0;
    std::size_t next = end;  // where the next line starts; end: no next line
    for (; i < end; ++i) {
      if (text[i] == '\0') {
        // A NUL ends the line; the next one starts after it, even at the end
        // of the text, where it is then an empty last line.
        if (!out.put(text + start, i - start)) return;
        next = i + 1;
        break;
      }
      if (text[i] == ' ') blank = i;
      if (examined == static_cast<std::size_t>(DOCUMENT_WIDTH)) break;
      ++examined;
    }
    if (i == end) {
      out.put(text + start, end - start);
      return;
    }
    if (text[i] != '\0') {
      if (blank == end) {
        // No blank to cut at: the line takes 66 characters, the next line
        // starts with the 67th.
        if (!out.put(text + start, i - start)) return;
        next = i;
      } else {
        if (!out.put(text + start, blank - start)) return;
        next = blank + 1;
        // A cut on the paragraph's own trailing blank ends the paragraph:
        // its NUL starts the next line instead of adding an empty one, and
        // at the end of the text nothing follows.
        if (next == end) return;
        if (text[next] == '\0') ++next;
      }
    }
    start = next;
    if (start == end) {
      out.put(text, 0);
      return;
    }
  }
}
