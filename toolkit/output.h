// Window output primitives: they write cells into a window's buffer and move
// its cursor. With refresh not 0 the operation ends with win_refresh.
#pragma once

#include <string_view>

#include "toolkit/cells.h"

void win_addch(int win, int cell);

int win_move(int win, int row, int col, int refresh);
int win_getyx(int win, int* row, int* col);
int win_putc(int win, int cell, int refresh);
int win_puts(int win, std::string_view s, int refresh);
int win_puts_attr(int win, std::string_view s, int attr, int refresh);
int win_putc_at(int win, int row, int col, int cell, int refresh);
int win_repc_at(int win, int row, int col, int cell, int count, int refresh);
int win_puts_at(int win, int row, int col, std::string_view s, int refresh);
int win_print_at(int win, int row, int col, std::string_view s, int attr, int refresh);
int win_paint_at(int win, int row, int col, int attr, int count, int refresh);
int win_clear_eol(int win, int row, int col, int cell, int refresh);
int win_fill(int win, int row1, int col1, int row2, int col2, int cell, int refresh);
int win_clear(int win, int cell, int refresh);
int win_cursor_left(int win, int refresh);
int win_delch(int win, int row, int col, int fill, int refresh);
int win_insch(int win, int row, int col, int cell, int refresh);
int win_delete_line(int win, int row, int fill, int refresh);
int win_insert_line(int win, int row, int fill, int refresh);
int win_scroll(int win, int count, int dir, int refresh);
int win_box(int win, int style, int attr, int row, int col, int height, int width, int refresh);

// Reads back one cell of a window's buffer (0 for a bad handle or position).
cell_t win_cell(int win, int row, int col);
