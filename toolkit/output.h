// Window output primitives: they write cells into a window's buffer and move
// its cursor. With REFRESH the operation ends with win_refresh.
#pragma once

#include <string_view>

#include "toolkit/cells.h"
#include "toolkit/frame_style.h"

// The trailing argument of every output primitive: REFRESH brings the screen
// up to date at once, NO_REFRESH changes only the window's buffer.
enum RefreshMode : int {
  NO_REFRESH = 0,
  REFRESH = 1,
};

// win_scroll's direction: the contents move that way by one row or column a
// step, and the cells coming in are blanks.
enum ScrollDir : int {
  SCROLL_UP = 0,
  SCROLL_DOWN = 1,
  SCROLL_LEFT = 2,
  SCROLL_RIGHT = 3,
};

void win_addch(int win, int cell);

int win_move(int win, int row, int col, RefreshMode refresh);
int win_getyx(int win, int* row, int* col);
int win_putc(int win, int cell, RefreshMode refresh);
int win_puts(int win, std::string_view s, RefreshMode refresh);
int win_puts_attr(int win, std::string_view s, int attr, RefreshMode refresh);
int win_putc_at(int win, int row, int col, int cell, RefreshMode refresh);
int win_repc_at(int win, int row, int col, int cell, int count, RefreshMode refresh);
int win_puts_at(int win, int row, int col, std::string_view s, RefreshMode refresh);
int win_print_at(int win, int row, int col, std::string_view s, int attr, RefreshMode refresh);
int win_paint_at(int win, int row, int col, int attr, int count, RefreshMode refresh);
int win_clear_eol(int win, int row, int col, int cell, RefreshMode refresh);
int win_fill(int win, int row1, int col1, int row2, int col2, int cell, RefreshMode refresh);
int win_clear(int win, int cell, RefreshMode refresh);
int win_cursor_left(int win, RefreshMode refresh);
int win_delch(int win, int row, int col, int fill, RefreshMode refresh);
int win_insch(int win, int row, int col, int cell, RefreshMode refresh);
int win_delete_line(int win, int row, int fill, RefreshMode refresh);
int win_insert_line(int win, int row, int fill, RefreshMode refresh);
int win_scroll(int win, int count, ScrollDir dir, RefreshMode refresh);
int win_box(int win, FrameStyle style, int attr, int row, int col, int height, int width,
            RefreshMode refresh);

// Reads back one cell of a window's buffer (0 for a bad handle or position).
Cell win_cell(int win, int row, int col);
