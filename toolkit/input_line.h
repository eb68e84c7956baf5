// The line editor's text and view, without a screen: the caller's buffer, the
// cursor position in the text, the first character shown in the field and
// the cursor column inside it.
#pragma once

#include <string_view>

class LineEditor {
 public:
  // Cuts the text to maxlen characters and zeroes the buffer after it up to
  // index maxlen, so that buf always holds a terminated text.
  LineEditor(char* buf, int maxlen, int width);

  // Brings the cursor column back into the field by moving the view, as far
  // as the sideways-scrolling rules allow. Done before every drawing.
  void scroll();

  // Each returns false when the key changed nothing.
  bool insert(unsigned char c);  // refused when the text is full
  bool backspace();
  bool del();
  bool left();
  bool right();
  void home();
  void end();
  void clear();

  std::string_view text() const { return {buf_, static_cast<std::size_t>(length_)}; }
  // Up to width characters from the view.
  std::string_view shown() const;
  int length() const { return length_; }
  int position() const { return position_; }
  int view() const { return view_; }
  int column() const { return column_; }
  int width() const { return width_; }

 private:
  bool scrolls() const { return width_ < maxlen_; }

  char* buf_;
  int maxlen_;
  int width_;
  int length_ = 0;
  int position_ = 0;
  int view_ = 0;
  int column_ = 0;
};
