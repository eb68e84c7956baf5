// Inside the toolkit: a window's frame in the composite image: the border
// with its title, or the shadow.
#pragma once

#include "toolkit/internal/toolkit_only.h"

#include "toolkit/internal/window_table.h"

void draw_frame(const Window& w);

// The window's border lines and corners along the edge of the box of
// rows x cols cells at (top, left), the box's inside left as it is.
void draw_outline(const Window& w, int top, int left, int rows, int cols);
