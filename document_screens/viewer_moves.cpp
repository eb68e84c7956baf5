// The viewer moves on the document window. One-line moves scroll the window
// contents and draw only the line that comes into view; every other move
// repaints the window.
#include "document_screens/viewer_moves.h"

#include <algorithm>
#include <string_view>

#include "document_screens/view_border.h"
#include "toolkit/key_table.h"
#include "toolkit/output.h"
#include "toolkit/window.h"

namespace {

constexpr int TEXT_COL = 4;

}  // namespace

int DocumentView::rows() const {
  const win_spec* spec = win_get_spec(win_);
  return spec != nullptr ? std::max<int>(spec->rows, 1) : 1;
}

// An information file may hold lines wider than the window; they are cut at
// the right edge instead of running on into the next row.
void DocumentView::put_line(int row, int index, RefreshMode refresh) {
  std::string_view text = document_->line[index];
  const win_spec* spec = win_get_spec(win_);
  if (spec != nullptr && spec->cols > TEXT_COL) {
    const auto room = static_cast<std::size_t>(spec->cols - TEXT_COL);
    if (text.size() > room) text = text.substr(0, room);
  }
  win_puts_at(win_, row, TEXT_COL, text, refresh);
}

// The scroll itself is not flushed: the one update after the new line is
// drawn sends the same final screen in fewer bytes.
void DocumentView::scroll_one(ScrollDir dir, int row, int index) {
  win_scroll(win_, 1, dir, NO_REFRESH);
  put_line(row, index, REFRESH);
}

// Blank the window and write the lines of the view, not yet shown.
void DocumentView::draw() {
  const win_spec* spec = win_get_spec(win_);
  if (spec != nullptr) win_fill(win_, 0, 0, spec->rows - 1, spec->cols - 1, ' ', NO_REFRESH);
  for (int index = view_.top; index <= view_.bottom; ++index)
    put_line(index - view_.top, index, NO_REFRESH);
}

void DocumentView::prepare_first_page() {
  view_ = view_first_page(document_->count, rows());
  show_view_border(win_, view_, document_->count);
  draw();
}

void DocumentView::first_page() {
  prepare_first_page();
  win_show(win_, SHOW);
}

bool DocumentView::move(int pressed) {
  const auto move = action_for(VIEW_MOVES, pressed);
  if (!move) return false;
  const int rows = this->rows();
  const ViewChange change = view_move(view_, *move, document_->count, rows);
  if (change != ViewChange::NONE) show_view_border(win_, view_, document_->count);
  switch (change) {
    case ViewChange::NONE:
      break;
    case ViewChange::LINE_FORWARD:
      scroll_one(SCROLL_UP, rows - 1, view_.bottom);
      break;
    case ViewChange::LINE_BACK:
      scroll_one(SCROLL_DOWN, 0, view_.top);
      break;
    case ViewChange::PAGE:
      draw();
      win_show(win_, SHOW);
      break;
  }
  return true;
}
