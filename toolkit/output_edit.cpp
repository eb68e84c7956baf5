// Block output: clearing and filling, deleting and inserting cells and rows,
// scrolling, and boxes inside a window. Cells are stored as given, without
// control-character handling; a cell below 256 takes the window's attribute.
#include <algorithm>

#include "toolkit/output.h"
#include "toolkit/internal/output_cursor.h"
#include "toolkit/window.h"
#include "toolkit/internal/window_table.h"

namespace {

// The optional move of win_clear_eol, win_delch and win_insch.
void maybe_move(WinBuffer& b, int row, int col) {
  // A negative or outside position leaves the cursor alone, and the caller then edits wherever it
  // already stands.
  if (row >= 0 && col >= 0 && b.inside(row, col)) {
    b.cur_row = row;
    b.cur_col = col;
  }
}

// An accepted row also puts the column at 0; a refused one changes neither, so the line edit falls
// on the cursor's present row.
void move_to_row(WinBuffer& b, int row) {
  if (row >= 0 && row < b.rows) {
    b.cur_row = row;
    b.cur_col = 0;
  }
}

// Copies from left to right so that each cell is read before it is overwritten. Deleting column 3
// of 12 moves columns 4 to 11 into 3 to 10 and puts the fill in column 11.
void delete_cell(Window& w, int row, int col, Cell fill) {
  WinBuffer& b = w.buf;
  for (int c = col; c < b.cols - 1; ++c) b.store(row, c, b.get(row, c + 1));
  b.store(row, b.cols - 1, fill);
}

// Works back from the right end, because going forward would copy the cell at col over the whole
// rest of the row. The row's last cell drops out.
void insert_cell(Window& w, int row, int col, Cell cell) {
  WinBuffer& b = w.buf;
  for (int c = b.cols - 1; c > col; --c) b.store(row, c, b.get(row, c - 1));
  b.store(row, col, cell);
}

void copy_row(WinBuffer& b, int to, int from) {
  for (int c = 0; c < b.cols; ++c) b.store(to, c, b.get(from, c));
}

void fill_row(WinBuffer& b, int row, Cell cell) {
  for (int c = 0; c < b.cols; ++c) b.store(row, c, cell);
}

// Rows close up from the top down, each read before it is replaced. For the last row the loop is
// empty and just the fill is written.
void delete_row(WinBuffer& b, int row, Cell fill) {
  for (int r = row; r < b.rows - 1; ++r) copy_row(b, r, r + 1);
  fill_row(b, b.rows - 1, fill);
}

// The bottom row is lost; copying from the bottom up keeps each other row intact until it has been
// moved.
void insert_row(WinBuffer& b, int row, Cell fill) {
  for (int r = b.rows - 1; r > row; --r) copy_row(b, r, r - 1);
  fill_row(b, row, fill);
}

// The deletions and insertions of cells and of rows differ only in what
// they do at the cursor: the window's lookup, the move and the refresh are
// one for each pair.
int edit_cell(int win, int row, int col, int cell, RefreshMode refresh,
              void (*edit)(Window&, int, int, Cell)) {
  Window* w = find_window(win);
  if (w == nullptr) return -1;
  maybe_move(w->buf, row, col);
  // The position comes from the cursor, not from the arguments, so this must follow the move.
  edit(*w, w->buf.cur_row, w->buf.cur_col, w->with_attr(cell));
  return finish(win, refresh);
}

int edit_row(int win, int row, int fill, RefreshMode refresh, void (*edit)(WinBuffer&, int, Cell)) {
  Window* w = find_window(win);
  if (w == nullptr) return -1;
  move_to_row(w->buf, row);
  edit(w->buf, w->buf.cur_row, w->with_attr(fill));
  return finish(win, refresh);
}

// Passes fixed positions to the helpers and so leaves the cursor where it was. Sideways steps
// shift each row at column 0; up and down edit row 0 once, after the loop.
void scroll_step(Window& w, ScrollDir dir) {
  WinBuffer& b = w.buf;
  const auto blank = static_cast<Cell>(0x20 | w.attr());
  for (int r = 0; r < b.rows; ++r) {
    if (dir == SCROLL_LEFT) delete_cell(w, r, 0, blank);
    if (dir == SCROLL_RIGHT) insert_cell(w, r, 0, blank);
  }
  if (dir == SCROLL_UP) delete_row(b, 0, blank);
  if (dir == SCROLL_DOWN) insert_row(b, 0, blank);
}

// A box cell; positions outside the window are left out.
void box_cell(WinBuffer& b, int row, int col, Cell cell) {
  if (b.inside(row, col)) b.store(row, col, cell);
}

}  // namespace

int win_clear_eol(int win, int row, int col, int cell, RefreshMode refresh) {
  Window* w = find_window(win);
  if (w == nullptr) return -1;
  WinBuffer& b = w->buf;
  maybe_move(b, row, col);
  for (int c = b.cur_col; c < b.cols; ++c) b.store(b.cur_row, c, w->with_attr(cell));
  return finish(win, refresh);
}

int win_fill(int win, int row1, int col1, int row2, int col2, int cell, RefreshMode refresh) {
  Window* w = find_window(win);
  if (w == nullptr) return -1;
  WinBuffer& b = w->buf;
  // Both corners belong to the area. In a 4 x 12 window a second corner of (99, 99) becomes (3,
  // 11); a first corner beyond the second leaves nothing to fill, but the refresh still follows.
  const int r2 = std::min(row2, b.rows - 1);
  const int c2 = std::min(col2, b.cols - 1);
  for (int r = std::max(row1, 0); r <= r2; ++r) {
    for (int c = std::max(col1, 0); c <= c2; ++c) b.store(r, c, w->with_attr(cell));
  }
  return finish(win, refresh);
}

int win_clear(int win, int cell, RefreshMode refresh) {
  Window* w = find_window(win);
  if (w == nullptr) return -1;
  for (int r = 0; r < w->buf.rows; ++r) fill_row(w->buf, r, w->with_attr(cell));
  return finish(win, refresh);
}

int win_delch(int win, int row, int col, int fill, RefreshMode refresh) {
  return edit_cell(win, row, col, fill, refresh, delete_cell);
}

int win_insch(int win, int row, int col, int cell, RefreshMode refresh) {
  return edit_cell(win, row, col, cell, refresh, insert_cell);
}

int win_delete_line(int win, int row, int fill, RefreshMode refresh) {
  return edit_row(win, row, fill, refresh, delete_row);
}

int win_insert_line(int win, int row, int fill, RefreshMode refresh) {
  return edit_row(win, row, fill, refresh, insert_row);
}

int win_scroll(int win, int count, ScrollDir dir, RefreshMode refresh) {
  Window* w = find_window(win);
  if (w == nullptr) return -1;
  if (dir < SCROLL_UP || dir > SCROLL_RIGHT) return 0;
  for (int i = 0; i < count; ++i) {
    scroll_step(*w, dir);
    // Refreshing inside the loop brings each step to the screen; a count of zero or less refreshes
    // nothing.
    finish(win, refresh);
  }
  return 0;
}

int win_box(int win, FrameStyle style, int attr, int row, int col, int height, int width,
            RefreshMode refresh) {
  Window* w = find_window(win);
  if (w == nullptr) return -1;
  if (height < 1 || width < 1) return finish(win, refresh);
  WinBuffer& b = w->buf;
  const auto a = static_cast<Cell>(attr & 0xFF00);
  const Cell h = w->with_attr(horizontal_line(style) | a);
  const Cell v = w->with_attr(vertical_line(style) | a);
  // The last row and column are inclusive: row 1 with height 5 gives bottom 5, which box_cell
  // drops in a window of 4 rows.
  const int bottom = row + height - 1;
  const int right = col + width - 1;
  for (int c = col; c <= right; ++c) {
    box_cell(b, row, c, h);
    box_cell(b, bottom, c, h);
  }
  for (int r = row; r <= bottom; ++r) {
    box_cell(b, r, col, v);
    box_cell(b, r, right, v);
  }
  // The corners come last because both loops have already written line cells there.
  const Corners k = corners_for(v, h);
  box_cell(b, row, col, w->with_attr(k.top_left | a));
  box_cell(b, row, right, w->with_attr(k.top_right | a));
  box_cell(b, bottom, col, w->with_attr(k.bottom_left | a));
  box_cell(b, bottom, right, w->with_attr(k.bottom_right | a));
  return finish(win, refresh);
}
