// Inside the toolkit: a rectangle of cells with, per row, the first and last
// column changed since the changes were last taken. The composition keeps
// one of these as the composite image of the logical screen; the kit copies
// only its changed cells into curses.
#pragma once

#include <vector>

#include "toolkit/cells.h"

struct RowChange {
  int first = -1;  // -1 and -1: unchanged
  int last = -1;
};

class ScreenImage {
 public:
  void reset(int rows, int cols, cell_t fill);
  int rows() const { return rows_; }
  int cols() const { return cols_; }

  // Outside the image a cell reads as 0 and a write is dropped: nothing is
  // ever written outside the screen.
  cell_t at(int row, int col) const;
  // Only a cell whose value differs widens its row's changed range.
  void put(int row, int col, cell_t value);
  void fill(cell_t value);
  void fill_rect(int row, int col, int height, int width, cell_t value);

  const RowChange& changed(int row) const { return changed_[static_cast<std::size_t>(row)]; }
  void mark_all();  // every cell counts as changed
  void take_changes();

 private:
  int rows_ = 0;
  int cols_ = 0;
  std::vector<cell_t> cells_;
  std::vector<RowChange> changed_;
};
