// win_title: a title on a window's border, and a new border style or colour.
#include "toolkit/title.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "toolkit/window.h"
#include "toolkit/internal/window_table.h"

namespace {

bool take_text(Window& w, const title_spec& t) {
  const std::size_t length = std::min(std::strlen(t.text), static_cast<std::size_t>(w.spec.cols));
  try {
    // The copy is cut to the interior width for good.
    w.title.assign(t.text, length);
  } catch (const std::bad_alloc&) {
    tk_error = TK_ERR_MEMORY;
    return false;
  }
  w.title_attr = (t.attr & 0xFF00) ? t.attr : 0x0700;
  w.title_on_top = t.on_top;
  w.title_align = t.align;
  return true;
}

}  // namespace

int win_footer(int win, const char* text, std::uint16_t attr, ShowMode show) {
  Window* w = find_window(win);
  if (w == nullptr) return -1;
  if (!w->bordered() || text == nullptr) {
    tk_error = TK_ERR_FRAME;
    return -1;
  }
  try {
    w->footer.assign(text, std::min(std::strlen(text), static_cast<std::size_t>(w->spec.cols)));
  } catch (const std::bad_alloc&) {
    tk_error = TK_ERR_MEMORY;
    return -1;
  }
  w->footer_attr = attr;
  if (show == NO_SHOW) return 0;
  return w->shown ? win_raise(win) : win_show(win, show);
}

int win_more_marks(int win, bool above, bool below) {
  Window* w = find_window(win);
  if (w == nullptr) return -1;
  if (!w->bordered()) return -1;  // not a fault: such a list has no place for them
  if (w->more_above == above && w->more_below == below) return 0;
  w->more_above = above;
  w->more_below = below;
  w->frame_due = true;
  return 0;
}

int win_border_note(int win, std::string_view text) {
  Window* w = find_window(win);
  if (w == nullptr) return -1;
  if (!w->bordered()) {
    tk_error = TK_ERR_FRAME;
    return -1;
  }
  text = text.substr(0, std::min(text.size(), static_cast<std::size_t>(w->spec.cols)));
  if (text == w->border_note) return 0;
  try {
    w->border_note.assign(text);
  } catch (const std::bad_alloc&) {
    tk_error = TK_ERR_MEMORY;
    return -1;
  }
  w->frame_due = true;
  return 0;
}

int win_title(int win, const title_spec* t, ShowMode show) {
  Window* w = find_window(win);
  if (w == nullptr) return -1;
  if (t == nullptr || !w->bordered() || (t->frame & FRAME_SHADOW) != 0) {
    tk_error = TK_ERR_FRAME;
    return -1;
  }
  if (t->frame_attr != 0) w->spec.frame_attr = t->frame_attr;
  if (t->frame != FRAME_NONE) w->spec.frame = t->frame;
  // A new colour alone recolours the lines as well, so that the sides never
  // differ from the corners.
  if (t->frame != FRAME_NONE || t->frame_attr != 0) {
    const auto attr = static_cast<Cell>(w->spec.frame_attr & 0xFF00);
    w->vline = vertical_line(w->spec.frame) | attr;
    w->hline = horizontal_line(w->spec.frame) | attr;
  }
  if (t->text != nullptr && !take_text(*w, *t)) return -1;
  if (show == NO_SHOW) return 0;
  return w->shown ? win_raise(win) : win_show(win, show);
}
