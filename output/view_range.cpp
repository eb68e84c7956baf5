// The page arithmetic of the viewer. Every result keeps 0 <= top, bottom <=
// count - 1 and bottom - top <= 15, exactly 15 once the document has 16 lines.
#include "output/view_range.h"

#include <algorithm>

ViewRange view_first_page(int count) {
  return {0, std::min(count, VIEW_ROWS) - 1};
}

ViewRange view_last_page(int count) {
  const int bottom = count - 1;
  return {std::max(bottom - VIEW_PAGE_STEP, 0), bottom};
}

ViewRange view_page_forward(ViewRange view, int count) {
  const int bottom = std::min(view.bottom + VIEW_PAGE_STEP, count - 1);
  return {std::max(bottom - VIEW_PAGE_STEP, 0), bottom};
}

ViewRange view_page_back(ViewRange view, int count) {
  const int top = std::max(view.top - VIEW_PAGE_STEP, 0);
  const int bottom = count - top >= VIEW_ROWS ? top + VIEW_PAGE_STEP : count - 1;
  return {top, bottom};
}

std::optional<ViewRange> view_line_forward(ViewRange view, int count) {
  if (view.bottom >= count - 1) return std::nullopt;
  return ViewRange{view.top + 1, view.bottom + 1};
}

std::optional<ViewRange> view_line_back(ViewRange view) {
  if (view.top <= 0) return std::nullopt;
  return ViewRange{view.top - 1, view.bottom - 1};
}
