// The screen as a whole: opening and closing it, the backdrop, the full
// redraw, and blanking it while docmenu runs a child.
#include "toolkit/internal/composition.h"
#include "toolkit/kit.h"
#include "toolkit/internal/kit_screen.h"
#include "toolkit/window.h"

int tk_error = 0;
int tk_raw_ctrl = 0;

namespace {

constexpr Cell BLANK_CELL = 0x0720;
Cell backdrop = BLANK_CELL;

void blank_screen() {
  composite().fill(BLANK_CELL);
  kit_show(composite(), BLANK_CELL, 0, 0);
}

}  // namespace

Cell backdrop_cell() { return backdrop; }

int screen_open(ScreenKit kit) {
  if (kit != SCREEN_ONLY && !kit_running() && !kit_start()) {
    tk_error = TK_ERR_KIT;
    return -1;
  }
  backdrop = BLANK_CELL;
  composite().reset(kit_lines(), kit_cols(), backdrop);
  update_screen();
  return 0;
}

void screen_fill(int cell, BackdropRedraw redraw) {
  backdrop = static_cast<Cell>(cell);
  if (redraw != NO_REDRAW) screen_redraw();
}

void screen_redraw() { recompose_screen(); }

void screen_close(ScreenKit kit) {
  // Taking every window off the stack first spares a redraw per window.
  for (int win = 0; win < window_slots_made(); ++win) {
    if (window_slot(win).used) {
      stack_remove(win);
      window_slot(win).shown = false;
    }
  }
  for (int win = 0; win < window_slots_made(); ++win) {
    if (window_slot(win).used) win_delete(win, NO_CASCADE);
  }
  backdrop = BLANK_CELL;
  blank_screen();
  if (kit != SCREEN_ONLY) kit_end();
}

void screen_suspend() {
  blank_screen();
  kit_suspend();
}
