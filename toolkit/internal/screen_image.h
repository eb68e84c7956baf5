// Inside the toolkit: a rectangle of cells. The composition keeps one of
// these as the composite image of the logical screen; the kit's writer
// compares it with what the terminal shows and sends only the difference.
#pragma once

#include "toolkit/internal/toolkit_only.h"

#include <vector>

#include "toolkit/cells.h"

class ScreenImage {
 public:
  void reset(int rows, int cols, Cell fill);
  int rows() const { return rows_; }
  int cols() const { return cols_; }

  // Outside the image a cell reads as 0 and a write is dropped: nothing is
  // ever written outside the screen.
  Cell at(int row, int col) const;
  void put(int row, int col, Cell value);
  void fill(Cell value);
  void fill_rect(int row, int col, int height, int width, Cell value);

 private:
  int rows_ = 0;
  int cols_ = 0;
  std::vector<Cell> cells_;
};
