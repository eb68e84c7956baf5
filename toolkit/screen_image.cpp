/*
 * Keeps the cells row after row in one vector and guards its bounds: single reads and writes test
 * their position, and rectangles are clipped before their cells go through put.
 */
#include "toolkit/internal/screen_image.h"

#include <algorithm>

void ScreenImage::reset(int rows, int cols, Cell fill) {
  rows_ = rows;
  cols_ = cols;
  cells_.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols), fill);
}

Cell ScreenImage::at(int row, int col) const {
  if (row < 0 || col < 0 || row >= rows_ || col >= cols_) return 0;
  return cells_[static_cast<std::size_t>(row * cols_ + col)];
}

void ScreenImage::put(int row, int col, Cell value) {
  if (row < 0 || col < 0 || row >= rows_ || col >= cols_) return;
  cells_[static_cast<std::size_t>(row * cols_ + col)] = value;
}

void ScreenImage::fill(Cell value) { fill_rect(0, 0, rows_, cols_, value); }

void ScreenImage::fill_rect(int row, int col, int height, int width, Cell value) {
  // A rectangle from column -2, five wide, keeps columns 0 to 2; one wholly outside leaves the
  // loops empty.
  const int r0 = std::max(row, 0);
  const int r1 = std::min(row + height, rows_);
  const int c0 = std::max(col, 0);
  const int c1 = std::min(col + width, cols_);
  for (int r = r0; r < r1; ++r) {
    for (int c = c0; c < c1; ++c) put(r, c, value);
  }
}
