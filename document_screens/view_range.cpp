// The page arithmetic. Every result keeps 0 <= top, bottom <= count - 1 and
// bottom - top <= rows - 1, exactly rows - 1 once the text fills the window.
// A page move shifts by one row less than the window shows, so the last line
// of one page is the first line of the next.
#include "document_screens/view_range.h"

#include <algorithm>

namespace {

ViewRange page_forward(ViewRange view, int count, int rows) {
  const int bottom = std::min(view.bottom + rows - 1, count - 1);
  return {std::max(bottom - (rows - 1), 0), bottom};
}

ViewRange page_back(ViewRange view, int count, int rows) {
  const int top = std::max(view.top - (rows - 1), 0);
  return {top, std::min(top + rows - 1, count - 1)};
}

}  // namespace

ViewRange view_first_page(int count, int rows) { return {0, std::min(count, rows) - 1}; }

ViewRange view_last_page(int count, int rows) {
  const int bottom = count - 1;
  return {std::max(bottom - (rows - 1), 0), bottom};
}

ViewChange view_move(ViewRange& view, ListMove move, int count, int rows) {
  switch (move) {
    case ListMove::NEXT:
      if (view.bottom >= count - 1) return ViewChange::NONE;
      ++view.top;
      ++view.bottom;
      return ViewChange::LINE_FORWARD;
    case ListMove::PREVIOUS:
      if (view.top <= 0) return ViewChange::NONE;
      --view.top;
      --view.bottom;
      return ViewChange::LINE_BACK;
    case ListMove::FIRST:
      view = view_first_page(count, rows);
      break;
    case ListMove::LAST:
      view = view_last_page(count, rows);
      break;
    case ListMove::PAGE_FORWARD:
      view = page_forward(view, count, rows);
      break;
    case ListMove::PAGE_BACK:
      view = page_back(view, count, rows);
      break;
  }
  return ViewChange::PAGE;
}

std::optional<int> view_percent(ViewRange view, int count) {
  if (!lines_above(view) && !lines_below(view, count)) return std::nullopt;
  return (view.bottom + 1) * 100 / count;
}
