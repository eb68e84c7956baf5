// Inside the toolkit: the window slot table, the buffer slot table (pads) and
// the window buffers whose rows either belong to the window or lie in a pad.
#pragma once

#include "toolkit/internal/toolkit_only.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/cells.h"
#include "toolkit/title.h"
#include "toolkit/window.h"

inline constexpr int PAD_SLOTS = 128;

struct WinBuffer {
  int rows = 0;
  int cols = 0;
  std::vector<Cell> own;    // empty when the rows lie in a pad
  Cell* base = nullptr;     // cell (0, 0)
  int stride = 0;           // cells from one row to the next
  std::vector<int> first;   // per row the changed columns, -1 and -1 when none
  std::vector<int> last;
  int cur_row = 0;
  int cur_col = 0;

  Cell get(int row, int col) const { return base[row * stride + col]; }
  // Stores a cell; only a cell that differs widens the row's changed range.
  void store(int row, int col, Cell value);
  void mark_all();
  void unmark_all();
  bool inside(int row, int col) const { return row >= 0 && col >= 0 && row < rows && col < cols; }
};

struct Window {
  bool used = false;
  win_spec spec{};
  WinBuffer buf;
  int pad = -1;
  Cell vline = 0;  // border cells: line character or-ed with frame_attr
  Cell hline = 0;
  std::string title;
  std::uint16_t title_attr = 0;
  TitleEdge title_on_top = TITLE_BOTTOM;
  TitleAlign title_align = ALIGN_LEFT;
  std::string footer;  // a second text, centred on the bottom border
  std::uint16_t footer_attr = 0;
  bool more_above = false;  // arrows on the border: rows cut off above
  bool more_below = false;  // and below the window
  std::string border_note;  // right on the bottom border, before the down arrow
  bool frame_due = false;   // the border changed: drawn with the next update
  bool shown = false;

  std::uint16_t attr() const { return spec.attr & 0xFF00; }
  // A cell below 256 takes the window's attribute.
  Cell with_attr(int cell) const {
    const auto c = static_cast<Cell>(cell);
    return (c & 0xFF00) ? c : static_cast<Cell>(c | attr());
  }
  bool bordered() const { return spec.frame != FRAME_NONE && (spec.frame & FRAME_SHADOW) == 0; }
  bool shadowed() const { return (spec.frame & FRAME_SHADOW) != 0; }
};

struct Pad {
  bool used = false;
  int rows = 0;
  int cols = 0;
  std::uint16_t attr = 0;
  std::vector<Cell> cells;
};

// The window of a handle in use; nullptr (and tk_error 1) for any other.
Window* find_window(int win);
Window& window_slot(int win);  // made when first asked for
int window_slots_made();       // the slots below it exist; the rest are unused
Pad& pad_slot(int pad);
int free_window_slot();  // -1 when all are used
int free_pad_slot();

// The line characters and the corner table shared by borders and win_box.
inline constexpr Cell LINE_V_SINGLE = 179;
inline constexpr Cell LINE_V_DOUBLE = 186;
inline constexpr Cell LINE_H_SINGLE = 196;
inline constexpr Cell LINE_H_DOUBLE = 205;
Cell vertical_line(int style);
Cell horizontal_line(int style);

struct Corners {
  Cell top_left, top_right, bottom_left, bottom_right;
};
Corners corners_for(Cell vertical, Cell horizontal);
