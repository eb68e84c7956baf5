/*
 * Keeps the screen image that the shown windows are painted into, along with their stacking order
 * and the cursor. flush_window copies a window's marked cells into the image, and update_screen
 * hands the image to the kit. Flushing ignores overlap, so recompose_screen starts from the
 * backdrop and repaints from the bottom up.
 */
#include "toolkit/internal/composition.h"

#include <array>
#include <span>

#include "toolkit/internal/frames.h"
#include "toolkit/internal/kit_screen.h"

namespace {

ScreenImage image;
std::array<int, WIN_SLOTS> stack{};
int stack_size = 0;
int cursor_row = 0;
int cursor_col = 0;

// Bottom first.
std::span<const int> display_stack() { return {stack.data(), static_cast<std::size_t>(stack_size)}; }

}  // namespace

ScreenImage& composite() { return image; }

bool stack_push(int win) {
  if (stack_size == WIN_SLOTS) return false;
  stack[static_cast<std::size_t>(stack_size++)] = win;
  return true;
}

// Closes the gap in place and keeps the order of the rest; a handle not in the stack changes
// nothing.
void stack_remove(int win) {
  int out = 0;
  for (int i = 0; i < stack_size; ++i) {
    const int w = stack[static_cast<std::size_t>(i)];
    if (w != win) stack[static_cast<std::size_t>(out++)] = w;
  }
  stack_size = out;
}

int stack_top() { return stack_size == 0 ? -1 : stack[static_cast<std::size_t>(stack_size - 1)]; }

void flush_window(Window& w, bool whole) {
  if ((whole || w.frame_due) && w.spec.frame != 0) draw_frame(w);
  w.frame_due = false;
  if (whole) w.buf.mark_all();
  for (int r = 0; r < w.buf.rows; ++r) {
    const auto ri = static_cast<std::size_t>(r);
    // A negative first column skips the row.
    for (int c = w.buf.first[ri]; c >= 0 && c <= w.buf.last[ri]; ++c) {
      image.put(w.spec.top + r, w.spec.left + c, w.buf.get(r, c));
    }
  }
  w.buf.unmark_all();
  // The last window flushed sets the cursor, which after a recompose is the top one.
  cursor_row = w.spec.top + w.buf.cur_row;
  cursor_col = w.spec.left + w.buf.cur_col;
}

void update_screen() { kit_show(image, backdrop_cell(), cursor_row, cursor_col); }

void recompose_screen() {
  image.fill(backdrop_cell());
  for (int win : display_stack()) flush_window(window_slot(win), true);
  update_screen();
}

Cell screen_cell(int row, int col) { return image.at(row, col); }
int screen_cursor_row() { return cursor_row; }
int screen_cursor_col() { return cursor_col; }
