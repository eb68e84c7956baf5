// The viewer moves on the document window. One-line moves scroll the window
// contents and draw only the line that comes into view; every other move
// repaints the window.
#include "document_screens/viewer_moves.h"

#include <algorithm>
#include <string_view>

#include "document_screens/view_range.h"
#include "toolkit/key_table.h"
#include "toolkit/output.h"
#include "toolkit/window.h"

std::int16_t top_line = 0;
std::int16_t bottom_line = 0;
std::int16_t last_key = 0;

namespace {

constexpr int text_col = 4;
constexpr int scroll_up = 0;
constexpr int scroll_down = 1;

ViewRange current_view() { return {top_line, bottom_line}; }

// The view is as tall as the window it is shown in.
int view_rows(int win) {
  const win_spec* spec = win_get_spec(win);
  return spec != nullptr ? std::max<int>(spec->rows, 1) : 1;
}

void set_view(ViewRange view) {
  top_line = static_cast<std::int16_t>(view.top);
  bottom_line = static_cast<std::int16_t>(view.bottom);
}

// An information file may hold lines wider than the window; they are cut at
// the right edge instead of running on into the next row.
void put_line(int win, int row, const LineTable& document, int index, int refresh) {
  std::string_view text = document.line[index];
  const win_spec* spec = win_get_spec(win);
  if (spec != nullptr && spec->cols > text_col) {
    const auto room = static_cast<std::size_t>(spec->cols - text_col);
    if (text.size() > room) text = text.substr(0, room);
  }
  win_puts_at(win, row, text_col, text, refresh);
}

// The scroll itself is not flushed: the one update after the new line is
// drawn sends the same final screen in fewer bytes.
void scroll_one(int win, const LineTable& document, int dir, int row, int index) {
  win_scroll(win, 1, dir, 0);
  put_line(win, row, document, index, 1);
}

void draw_view(int win, const LineTable& document) {
  const win_spec* spec = win_get_spec(win);
  if (spec != nullptr) win_fill(win, 0, 0, spec->rows - 1, spec->cols - 1, ' ', 0);
  for (int index = top_line; index <= bottom_line; ++index) {
    put_line(win, index - top_line, document, index, 0);
  }
}

// Blank the window, write the lines top_line..bottom_line, show it.
void viewer_repaint(int win, const LineTable& document) {
  draw_view(win, document);
  win_show(win, 1);
}

}  // namespace

bool is_view_key(int pressed) { return action_for(VIEW_MOVES, pressed).has_value(); }

void viewer_prepare_first_page(int win, const LineTable& document) {
  set_view(view_first_page(document.count, view_rows(win)));
  draw_view(win, document);
}

void viewer_first_page(int win, const LineTable& document) {
  viewer_prepare_first_page(win, document);
  win_show(win, 1);
}

bool viewer_move(int win, const LineTable& document, int pressed) {
  const auto move = action_for(VIEW_MOVES, pressed);
  if (!move) return false;
  ViewRange view = current_view();
  const int rows = view_rows(win);
  const ViewChange change = view_move(view, *move, document.count, rows);
  set_view(view);
  switch (change) {
    case ViewChange::none:
      break;
    case ViewChange::line_forward:
      scroll_one(win, document, scroll_up, rows - 1, bottom_line);
      break;
    case ViewChange::line_back:
      scroll_one(win, document, scroll_down, 0, top_line);
      break;
    case ViewChange::page:
      viewer_repaint(win, document);
      break;
  }
  return true;
}
