// Window creation and deletion, and the display stack operations.
#include "toolkit/window.h"

#include <new>

#include "toolkit/internal/animation.h"
#include "toolkit/internal/composition.h"
#include "toolkit/kit.h"
#include "toolkit/internal/window_table.h"

namespace {

// Only the size and the top and left edges are checked for a border. Five rows at top 20 on a
// 25-line screen pass (5 + 2 <= 25, 19 >= 0), though the bottom border falls on row 25 and is
// clipped.
bool frame_fits(const win_spec& s) {
  if ((s.frame & FRAME_SHADOW) == 0) {
    return s.rows + 2 <= kit_lines() && s.cols + 2 <= kit_cols() && s.top - 1 >= 0 && s.left - 1 >= 0;
  }
  if (s.rows + 1 > kit_lines() || s.cols + 2 > kit_cols()) return false;
  return s.frame != FRAME_SHADOW_LEFT || s.left - 2 >= 0;
}

// make_buffer points into the pad without checking, so the viewed rectangle must lie inside it. On
// a 10-row pad, pad_row 7 allows 3 rows but not 4.
bool interior_fits(const win_spec& s, const Pad* pad) {
  if (s.rows < 1 || s.cols < 1 || s.top < 0 || s.left < 0) return false;
  if (s.top + s.rows > kit_lines() || s.left + s.cols > kit_cols()) return false;
  if (pad == nullptr) return true;
  return s.pad_row >= 0 && s.pad_col >= 0 && s.pad_row + s.rows <= pad->rows && s.pad_col + s.cols <= pad->cols;
}

// Only a zero high byte is replaced, and the low byte is kept: 0x0012 becomes 0x0712.
std::uint16_t attr_or_grey(std::uint16_t attr) { return (attr & 0xFF00) ? attr : static_cast<std::uint16_t>(attr | 0x0700); }

// Step 3 with a pad_spec: a new pad in the lowest free buffer slot.
int make_pad(const pad_spec& p) {
  const int slot = free_pad_slot();
  if (slot < 0) {
    tk_error = TK_ERR_PADS;
    return -1;
  }
  if (p.rows < 1 || p.cols < 1) {
    tk_error = TK_ERR_INTERIOR;
    return -1;
  }
  Pad& pad = pad_slot(slot);
  pad.attr = attr_or_grey(p.attr) & 0xFF00;
  pad.cells.assign(static_cast<std::size_t>(p.rows) * static_cast<std::size_t>(p.cols),
                   static_cast<Cell>(0x20 | pad.attr));
  pad.rows = p.rows;
  pad.cols = p.cols;
  // Set only after the cells are allocated, so a bad_alloc above leaves the slot free.
  pad.used = true;
  return slot;
}

// Cell (row, col) is base[row * stride + col] for both kinds of buffer. With a 40-column pad,
// pad_row 7 and pad_col 30 give offset 310. A first and last of -1 mean that the row has no
// changed cells.
void make_buffer(Window& w, Pad* pad) {
  WinBuffer& b = w.buf;
  b.rows = w.spec.rows;
  b.cols = w.spec.cols;
  const auto size = static_cast<std::size_t>(b.rows);
  b.first.assign(size, -1);
  b.last.assign(size, -1);
  if (pad != nullptr) {
    b.stride = pad->cols;
    b.base = pad->cells.data() + w.spec.pad_row * pad->cols + w.spec.pad_col;
    return;
  }
  b.own.assign(size * static_cast<std::size_t>(b.cols), static_cast<Cell>(0x20 | w.attr()));
  b.stride = b.cols;
  b.base = b.own.data();
}

void choose_border(Window& w) {
  const auto attr = static_cast<Cell>(w.spec.frame_attr & 0xFF00);
  w.vline = vertical_line(w.spec.frame) | attr;
  w.hline = horizontal_line(w.spec.frame) | attr;
  w.title.clear();
  w.title_attr = w.spec.frame_attr;
  w.title_on_top = TITLE_BOTTOM;
  w.title_align = ALIGN_LEFT;
  w.footer.clear();
  w.more_above = false;
  w.more_below = false;
  w.border_note.clear();
}

// Returns slot, or -1 with tk_error set. share_win takes precedence over pad. A pad made here
// belongs to no window yet, so the later failure branches must release it themselves.
int fill_slot(int slot, int share_win, const pad_spec* pad, win_spec* spec) {
  if (spec->frame != 0 && !frame_fits(*spec)) {
    tk_error = TK_ERR_FRAME;
    return -1;
  }
  int pad_index = -1;
  bool new_pad = false;
  if (share_win != -1) {
    const Window* other = find_window(share_win);
    if (other == nullptr || other->pad < 0) {
      tk_error = TK_ERR_NO_PAD;
      return -1;
    }
    pad_index = other->pad;
  } else if (pad != nullptr) {
    pad_index = make_pad(*pad);
    if (pad_index < 0) return -1;
    new_pad = true;
  }
  Pad* p = pad_index >= 0 ? &pad_slot(pad_index) : nullptr;
  if (!interior_fits(*spec, p)) {
    if (new_pad) pad_slot(pad_index) = Pad{};
    tk_error = TK_ERR_INTERIOR;
    return -1;
  }
  spec->attr = attr_or_grey(spec->attr);
  Window& w = window_slot(slot);
  w.spec = *spec;
  // A pad's attribute overrides the requested one, but only in the window's copy; the caller's
  // record keeps its own.
  if (p != nullptr) w.spec.attr = p->attr;
  w.pad = pad_index;
  if (w.bordered()) choose_border(w);
  try {
    make_buffer(w, p);
  } catch (const std::bad_alloc&) {
    if (new_pad) pad_slot(pad_index) = Pad{};
    w = Window{};
    tk_error = TK_ERR_MEMORY;
    return -1;
  }
  // Set last, because find_window refuses the slot until then.
  w.used = true;
  return slot;
}

void flush_and_update(Window& w, bool whole) {
  flush_window(w, whole);
  update_screen();
}

}  // namespace

int win_create(int share_win, const pad_spec* pad, win_spec* spec, ShowMode show) {
  if (spec == nullptr) {
    tk_error = TK_ERR_INTERIOR;
    return -1;
  }
  const int slot = free_window_slot();
  if (slot < 0) {
    tk_error = TK_ERR_SLOTS;
    return -1;
  }
  int result = -1;
  // make_pad allocates outside fill_slot's own try block, so its bad_alloc is caught here.
  try {
    result = fill_slot(slot, share_win, pad, spec);
  } catch (const std::bad_alloc&) {
    tk_error = TK_ERR_MEMORY;
  }
  if (result < 0) return -1;
  if (show != NO_SHOW) win_show(slot, show);
  return slot;
}

void win_delete(int win, WinCascade cascade) {
  if (win == -1) return;
  Window* w = find_window(win);
  if (w == nullptr) return;
  if (w->shown) win_hide(win);
  // Read before the reset below wipes it.
  const int pad = w->pad;
  *w = Window{};
  if (pad < 0) return;
  for (int other = 0; other < window_slots_made(); ++other) {
    const Window& o = window_slot(other);
    if (o.used && o.pad == pad) {
      // One call is enough: each deleted window looks for the next on the same pad, and the last
      // one finds none and frees the pad.
      if (cascade == CASCADE) win_delete(other, CASCADE);
      return;
    }
  }
  pad_slot(pad) = Pad{};
}

// A window already shown is never animated: on top it flushes its changes, lower down it is
// raised.
int win_show(int win, ShowMode mode) {
  Window* w = find_window(win);
  if (w == nullptr) return -1;
  if (w->shown) {
    if (stack_top() != win) return win_raise(win);
    flush_and_update(*w, false);
    return 0;
  }
  if (!stack_push(win)) {
    tk_error = TK_ERR_SLOTS;
    return -1;
  }
  w->shown = true;
  if (mode == SHOW_OPENING && opening_animates(*w)) play_opening(*w);
  flush_and_update(*w, true);
  return 0;
}

int win_raise(int win) {
  Window* w = find_window(win);
  if (w == nullptr) return -1;
  // Removed first so that the window is on the stack only once.
  if (w->shown) stack_remove(win);
  if (!stack_push(win)) {
    tk_error = TK_ERR_SLOTS;
    return -1;
  }
  w->shown = true;
  // Cells that were covered are not marked as changed, so the whole window must be drawn.
  flush_and_update(*w, true);
  return 0;
}

void win_hide(int win) {
  Window* w = find_window(win);
  if (w == nullptr || !w->shown) return;
  // Must precede the recomposition, which would otherwise still include this window.
  stack_remove(win);
  w->shown = false;
  recompose_screen();
}

void win_refresh(int win) {
  Window* w = find_window(win);
  if (w == nullptr) return;
  if (!w->shown) {
    win_raise(win);
  } else if (stack_top() == win) {
    flush_and_update(*w, false);
  } else {
    // Flushing a covered window directly would overwrite the windows above it.
    recompose_screen();
  }
}

int win_top() { return stack_top(); }

int win_shown(int win) {
  const Window* w = find_window(win);
  return (w != nullptr && w->shown) ? 1 : 0;
}

// The pointer leads into the slot itself, so win_delete resets what it shows and a later window
// may reuse it.
const win_spec* win_get_spec(int win) {
  const Window* w = find_window(win);
  return w != nullptr ? &w->spec : nullptr;
}
