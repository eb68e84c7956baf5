/*
 * Edits text in place in the caller's buffer and keeps a view of width_ characters over it.
 * Between calls the position in the text equals view_ plus column_, so the editing and cursor
 * methods shift position and column together and may leave the column just outside the field.
 * scroll() then trades view against column to bring it back, which is why it runs before shown()
 * and column() are used for drawing.
 */
#include "toolkit/input_line.h"

#include <algorithm>
#include <cstring>

LineEditor::LineEditor(char* buf, int maxlen, int width)
    : buf_(buf), maxlen_(std::max(maxlen, 0)), width_(std::max(width, 1)) {
  length_ = static_cast<int>(strnlen(buf_, static_cast<std::size_t>(maxlen_)));
  std::fill(buf_ + length_, buf_ + maxlen_ + 1, '\0');
}

void LineEditor::scroll() {
  if (!scrolls()) return;
  if (column_ < 0) {
    for (int step = 0; step < width_ / 2 + 1 && view_ > 0; ++step) {
      --view_;
      ++column_;
    }
  } else if (column_ == width_) {
    for (int step = 0; step < width_ - width_ / 2 && view_ < length_; ++step) {
      ++view_;
      --column_;
    }
  }
}

bool LineEditor::insert(unsigned char c) {
  if (length_ >= maxlen_) return false;
  std::memmove(buf_ + position_ + 1, buf_ + position_, static_cast<std::size_t>(length_ - position_));
  buf_[position_] = static_cast<char>(c);
  buf_[++length_] = '\0';
  ++position_;
  ++column_;
  return true;
}

bool LineEditor::backspace() {
  if (position_ == 0) return false;
  --position_;
  --column_;
  return del();
}

bool LineEditor::del() {
  if (position_ >= length_) return false;
  // The count takes in the terminator, so the shortened text stays terminated.
  std::memmove(buf_ + position_, buf_ + position_ + 1, static_cast<std::size_t>(length_ - position_));
  --length_;
  return true;
}

bool LineEditor::left() {
  if (position_ == 0) return false;
  --position_;
  --column_;
  return true;
}

bool LineEditor::right() {
  if (position_ >= length_) return false;
  ++position_;
  ++column_;
  return true;
}

void LineEditor::home() { position_ = view_ = column_ = 0; }

void LineEditor::end() {
  position_ = length_;
  if (scrolls()) {
    // One past the end with the column before the field: the next scroll
    // centres the end of the text, or shows it from the start when short.
    view_ = length_ + 1;
    column_ = -1;
  } else {
    column_ = length_;
  }
}

void LineEditor::clear() {
  buf_[0] = '\0';
  length_ = position_ = view_ = column_ = 0;
}

std::string_view LineEditor::shown() const {
  // After end() the view can stand at length_ + 1 until scroll() runs, and substr would throw
  // there.
  int from = std::min(view_, length_);
  return text().substr(static_cast<std::size_t>(from), static_cast<std::size_t>(width_));
}
