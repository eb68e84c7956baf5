// Inside the toolkit: the display stack and the composite image of the
// logical screen, into which the shown windows are composed bottom to top.
#pragma once

#include "toolkit/internal/toolkit_only.h"

#include "toolkit/cells.h"
#include "toolkit/internal/screen_image.h"
#include "toolkit/internal/window_table.h"

ScreenImage& composite();
Cell backdrop_cell();

// The display stack of shown windows, bottom first.
bool stack_push(int win);  // false when 128 windows are shown
void stack_remove(int win);
int stack_top();           // -1 when empty

// Copies a window into the composite image: whole (frame and every cell) or
// only the cells changed since its last flush. Places the screen cursor at
// the window's cursor.
void flush_window(Window& w, bool whole);
// Shows the composite image on the terminal.
void update_screen();
// The backdrop and every shown window whole, then one update.
void recompose_screen();

// Read-back of the composite image and the screen cursor (for the tests).
Cell screen_cell(int row, int col);
int screen_cursor_row();
int screen_cursor_col();
