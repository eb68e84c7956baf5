// Inside the toolkit: the opening animation, a box growing from the middle of
// a window to its full size before the window is drawn.
#pragma once

#include "toolkit/internal/toolkit_only.h"

#include <vector>

#include "toolkit/internal/window_table.h"

struct AnimBox {
  int top = 0;
  int left = 0;
  int rows = 0;
  int cols = 0;
  bool operator==(const AnimBox&) const = default;
};

// The boxes, frame by frame, for a region of rows x cols at (top, left) with
// the step divisor `steps` (S). The last box is the whole region.
std::vector<AnimBox> opening_boxes(int rows, int cols, int top, int left, int steps);

// True when win_show mode 2 animates this window on this terminal.
bool opening_animates(const Window& w);
void play_opening(const Window& w);
