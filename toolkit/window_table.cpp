#include "toolkit/internal/window_table.h"

#include <algorithm>
#include <deque>

namespace {

// Window slots are made as they are first needed, up to WIN_SLOTS: a table
// of them all is written whole by the start-up code (some 28 KiB) for the
// dozen a program uses. A deque keeps each slot in place as it grows.
std::deque<Window> windows;
std::array<Pad, PAD_SLOTS> pads;

}  // namespace

void WinBuffer::store(int row, int col, Cell value) {
  Cell& cell = base[row * stride + col];
  if (cell == value) return;
  cell = value;
  auto r = static_cast<std::size_t>(row);
  if (first[r] < 0 || col < first[r]) first[r] = col;
  if (col > last[r]) last[r] = col;
}

void WinBuffer::mark_all() {
  std::fill(first.begin(), first.end(), 0);
  std::fill(last.begin(), last.end(), cols - 1);
}

void WinBuffer::unmark_all() {
  std::fill(first.begin(), first.end(), -1);
  std::fill(last.begin(), last.end(), -1);
}

Window* find_window(int win) {
  if (win < 0 || win >= window_slots_made() || !windows[static_cast<std::size_t>(win)].used) {
    tk_error = TK_ERR_HANDLE;
    return nullptr;
  }
  return &windows[static_cast<std::size_t>(win)];
}

Window& window_slot(int win) {
  while (window_slots_made() <= win) windows.emplace_back();
  return windows[static_cast<std::size_t>(win)];
}

int window_slots_made() { return static_cast<int>(windows.size()); }
Pad& pad_slot(int pad) { return pads[static_cast<std::size_t>(pad)]; }

int free_window_slot() {
  for (int i = 0; i < window_slots_made(); ++i) {
    if (!windows[static_cast<std::size_t>(i)].used) return i;
  }
  return window_slots_made() < WIN_SLOTS ? window_slots_made() : -1;
}

int free_pad_slot() {
  for (int i = 0; i < PAD_SLOTS; ++i) {
    if (!pads[static_cast<std::size_t>(i)].used) return i;
  }
  return -1;
}

Cell vertical_line(int style) { return (style & 0x20) ? LINE_V_DOUBLE : LINE_V_SINGLE; }
Cell horizontal_line(int style) { return (style & 0x02) ? LINE_H_DOUBLE : LINE_H_SINGLE; }

Corners corners_for(Cell vertical, Cell horizontal) {
  const bool dv = (vertical & 0xFF) == LINE_V_DOUBLE;
  const bool dh = (horizontal & 0xFF) == LINE_H_DOUBLE;
  if (dv && dh) return {201, 187, 200, 188};
  if (dh) return {213, 184, 212, 190};
  if (dv) return {214, 183, 211, 189};
  return {218, 191, 192, 217};
}
