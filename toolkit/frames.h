// Inside the toolkit: a window's frame in the composite image: the border
// with its title, or the shadow.
#pragma once

#include "toolkit/window_table.h"

void draw_frame(const Window& w);

// The screen column where a title of `length` characters starts.
int title_column(const Window& w, int length);
