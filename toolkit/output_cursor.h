// Inside the toolkit: the cursor rules shared by the output primitives.
#pragma once

#include "toolkit/window_table.h"

// One column on; past the last column to the next row, past the last row to
// the top-left corner: windows never scroll by themselves.
void advance_cursor(WinBuffer& b);
// Column 0 of the next row (row 0 after the last).
void next_line(WinBuffer& b);
// win_addch with `attr` as the window's attribute for this call.
void add_cell(Window& w, int cell, std::uint16_t attr);
// The trailing refresh argument of every primitive.
int finish(int win, int refresh);
