// The bar moves. The bar walks the shown rows and the list scrolls only
// when the bar would leave them.
#include "toolkit/list_cursor.h"

#include <algorithm>

namespace {

bool step_forward(ListCursor& c) {
  if (c.current() + 1 >= c.count) return false;
  if (c.bar + 1 < c.rows) {
    ++c.bar;
    return false;
  }
  ++c.first;
  return true;
}

bool step_back(ListCursor& c) {
  if (c.bar > 0) {
    --c.bar;
    return false;
  }
  if (c.first == 0) return false;
  --c.first;
  return true;
}

}  // namespace

bool ListCursor::move(ListMove m) {
  const int shown = first;
  switch (m) {
    case ListMove::NEXT:
      return step_forward(*this);
    case ListMove::PREVIOUS:
      return step_back(*this);
    case ListMove::FIRST:
      first = bar = 0;
      break;
    case ListMove::LAST:
      bar = std::max(0, std::min(count, rows) - 1);
      first = std::max(0, count - 1 - bar);
      break;
    case ListMove::PAGE_FORWARD:
      for (int i = 1; i < rows; ++i) step_forward(*this);
      break;
    case ListMove::PAGE_BACK:
      for (int i = 1; i < rows; ++i) step_back(*this);
      break;
  }
  return first != shown;
}
