// Character output: win_addch with its control-character rules, and the
// primitives built on it that write at and move the cursor.
#include <string_view>

#include "toolkit/output.h"
#include "toolkit/internal/output_cursor.h"
#include "toolkit/window.h"
#include "toolkit/internal/window_table.h"

namespace {

constexpr Cell BLANK = 0x20;

// Column 0 of the next row (row 0 after the last).
void next_line(WinBuffer& b) {
  b.cur_col = 0;
  if (++b.cur_row >= b.rows) b.cur_row = 0;
}

// One column on; past the last column to the next row, past the last row to
// the top-left corner: windows never scroll by themselves.
void advance_cursor(WinBuffer& b) {
  if (++b.cur_col < b.cols) return;
  next_line(b);
}

// win_addch with `attr` as the window's attribute for this call.
void add_cell(Window& w, int cell, std::uint16_t attr);

// The second character of a control character's caret form.
char caret_letter(int c) {
  static constexpr std::string_view AFTER_Z = "[\\]~_";
  if (c == 0) return '@';
  if (c <= 26) return static_cast<char>('A' + c - 1);
  return AFTER_Z[static_cast<std::size_t>(c - 27)];
}

void control(Window& w, int cell, std::uint16_t attr) {
  WinBuffer& b = w.buf;
  const int c = cell & 0xFF;
  switch (c) {
    case 8:
      if (b.cur_col > 0) --b.cur_col;
      break;
    case 9:
      do {
        add_cell(w, BLANK | attr, attr);
      } while (b.cur_col % 8 != 0);
      break;
    case 10:
      for (int col = b.cur_col; col < b.cols; ++col) b.store(b.cur_row, col, BLANK | attr);
      next_line(b);
      break;
    case 13:
      b.cur_col = 0;
      break;
    default:
      add_cell(w, (cell & 0xFF00) | '^', attr);
      add_cell(w, (cell & 0xFF00) | caret_letter(c), attr);
  }
}

bool move_cursor(Window& w, int row, int col) {
  if (!w.buf.inside(row, col)) return false;
  w.buf.cur_row = row;
  w.buf.cur_col = col;
  return true;
}

void put_string(Window& w, std::string_view s, std::uint16_t attr, std::uint16_t or_attr) {
  for (char ch : s) add_cell(w, static_cast<unsigned char>(ch) | or_attr, attr);
}

void add_cell(Window& w, int cell, std::uint16_t attr) {
  WinBuffer& b = w.buf;
  const int c = cell & 0xFF;
  if (c >= 32 || tk_raw_ctrl != 0) {
    const auto value = static_cast<Cell>((cell & 0xFF00) ? cell : (c | attr));
    b.store(b.cur_row, b.cur_col, value);
    advance_cursor(b);
  } else {
    control(w, cell, attr);
  }
}

}  // namespace

int finish(int win, RefreshMode refresh) {
  if (refresh != NO_REFRESH) win_refresh(win);
  return 0;
}

void win_addch(int win, int cell) {
  if (Window* w = find_window(win)) add_cell(*w, cell, w->attr());
}

int win_move(int win, int row, int col, RefreshMode refresh) {
  Window* w = find_window(win);
  if (w == nullptr) return -1;
  if (!move_cursor(*w, row, col)) return 0;  // ignored, refresh included
  return finish(win, refresh);
}

int win_getyx(int win, int* row, int* col) {
  const Window* w = find_window(win);
  if (w == nullptr) return -1;
  if (row != nullptr) *row = w->buf.cur_row;
  if (col != nullptr) *col = w->buf.cur_col;
  return 0;
}

int win_putc(int win, int cell, RefreshMode refresh) {
  Window* w = find_window(win);
  if (w == nullptr) return -1;
  add_cell(*w, cell, w->attr());
  return finish(win, refresh);
}

int win_puts(int win, std::string_view s, RefreshMode refresh) {
  Window* w = find_window(win);
  if (w == nullptr) return -1;
  put_string(*w, s, w->attr(), 0);
  return finish(win, refresh);
}

int win_puts_attr(int win, std::string_view s, int attr, RefreshMode refresh) {
  Window* w = find_window(win);
  if (w == nullptr) return -1;
  // An attribute word without its high byte keeps the window's attribute,
  // as win_paint_at does, rather than writing black on black.
  const auto call_attr = static_cast<std::uint16_t>(attr < 256 ? w->attr() : attr & 0xFF00);
  put_string(*w, s, call_attr, 0);
  return finish(win, refresh);
}

int win_putc_at(int win, int row, int col, int cell, RefreshMode refresh) {
  Window* w = find_window(win);
  if (w == nullptr) return -1;
  move_cursor(*w, row, col);
  add_cell(*w, cell, w->attr());
  return finish(win, refresh);
}

int win_repc_at(int win, int row, int col, int cell, int count, RefreshMode refresh) {
  Window* w = find_window(win);
  if (w == nullptr) return -1;
  move_cursor(*w, row, col);
  for (int i = 0; i < count; ++i) add_cell(*w, cell, w->attr());
  return finish(win, refresh);
}

int win_puts_at(int win, int row, int col, std::string_view s, RefreshMode refresh) {
  Window* w = find_window(win);
  if (w == nullptr) return -1;
  move_cursor(*w, row, col);
  put_string(*w, s, w->attr(), 0);
  return finish(win, refresh);
}

int win_print_at(int win, int row, int col, std::string_view s, int attr, RefreshMode refresh) {
  Window* w = find_window(win);
  if (w == nullptr) return -1;
  move_cursor(*w, row, col);
  put_string(*w, s, w->attr(), static_cast<std::uint16_t>(attr & 0xFF00));
  return finish(win, refresh);
}

int win_paint_at(int win, int row, int col, int attr, int count, RefreshMode refresh) {
  Window* w = find_window(win);
  if (w == nullptr) return -1;
  move_cursor(*w, row, col);
  WinBuffer& b = w->buf;
  const std::uint16_t paint = attr < 256 ? w->attr() : static_cast<std::uint16_t>(attr & 0xFF00);
  for (int i = 0; i < count; ++i) {
    // The character stays as stored, a control glyph included.
    b.store(b.cur_row, b.cur_col, static_cast<Cell>((b.get(b.cur_row, b.cur_col) & 0xFF) | paint));
    advance_cursor(b);
  }
  return finish(win, refresh);
}

int win_cursor_left(int win, RefreshMode refresh) {
  Window* w = find_window(win);
  if (w == nullptr) return -1;
  WinBuffer& b = w->buf;
  b.cur_col = b.cur_col > 0 ? b.cur_col - 1 : b.cols - 1;
  return finish(win, refresh);
}

Cell win_cell(int win, int row, int col) {
  const Window* w = find_window(win);
  if (w == nullptr || !w->buf.inside(row, col)) return 0;
  return w->buf.get(row, col);
}
