/*
 * Plays a window's opening as boxes growing from its centre to full size, border included. The
 * whole series is worked out first, so that the pause can depend on its length; the boxes are then
 * drawn into the composite and shown in turn. Nothing is erased between frames: a later box has to
 * cover the earlier ones.
 */
#include "toolkit/internal/animation.h"

#include <algorithm>

#include "toolkit/internal/composition.h"
#include "toolkit/internal/frames.h"
#include "toolkit/internal/kit_screen.h"

namespace {

// A whole opening stays well inside this, however many frames it has.
constexpr int OPENING_BUDGET_MS = 120;
constexpr int FRAME_PAUSE_MAX_MS = 20;

struct Step {
  int whole;  // R (or C)
  int step;   // dr (or dc)
  int half;   // hr (or hc)
};

// Rounding up to even lets the start move back by exactly half a step: 50 columns in 4 steps give
// 12 and 6. The floor of 1 keeps tiny sizes growing.
Step make_step(int whole, int steps) {
  int d = whole < steps ? whole / 8 : whole / steps;
  if (d % 2 != 0) ++d;
  int h = d / 2;
  return {whole, std::max(d, 1), std::max(h, 1)};
}

int centre(int origin, int size) { return std::max(size == 1 ? origin : origin + size / 2 - 1, 0); }

// One dimension after a frame: to full size at once, or one step further.
void grow(int& size, int& start, const Step& s, int origin) {
  // The jump takes up the remainder: at 63 of 80 with step 20, the next size is 80.
  if (size == s.whole || size + s.step >= s.whole || start == origin) {
    size = s.whole;
    start = origin;
  } else {
    size += s.step;
    start = std::max(start - s.half, origin);
  }
}

void draw_box(const Window& w, const AnimBox& b) {
  composite().fill_rect(b.top, b.left, b.rows, b.cols, static_cast<Cell>(0x20 | w.attr()));
  if (w.bordered() && b.rows >= 2 && b.cols >= 2) draw_outline(w, b.top, b.left, b.rows, b.cols);
}

}  // namespace

std::vector<AnimBox> opening_boxes(int rows, int cols, int top, int left, int steps) {
  const Step rs = make_step(rows, steps);
  const Step cs = make_step(cols, steps);
  AnimBox b{centre(top, rows), centre(left, cols), std::min(rows, 3), std::min(cols, 3)};
  std::vector<AnimBox> boxes{b};
  while (b.rows != rows || b.cols != cols) {
    grow(b.rows, b.top, rs, top);
    grow(b.cols, b.left, cs, left);
    boxes.push_back(b);
  }
  return boxes;
}

bool opening_animates(const Window& w) {
  return kit_direct_video() && (w.spec.rows > 3 || w.spec.cols > 3);
}

void play_opening(const Window& w) {
  const win_spec& s = w.spec;
  const int edge = w.bordered() ? 1 : 0;
  const auto boxes = opening_boxes(s.rows + 2 * edge, s.cols + 2 * edge, s.top - edge, s.left - edge,
                                   kit_ega() ? 24 : 4);
  // The first box is always in the list, so the divisor is at least 1. 21 frames pause 5 ms each.
  const int pause =
      std::min(FRAME_PAUSE_MAX_MS, OPENING_BUDGET_MS / static_cast<int>(boxes.size()));
  for (const AnimBox& b : boxes) {
    draw_box(w, b);
    kit_show(composite(), backdrop_cell(), b.top, b.left);
    kit_pause(pause);
  }
}
