// Which lines of a text a window of `rows` rows shows: the page arithmetic
// of the viewer and the note pad, apart from any drawing.
#pragma once

#include <optional>

#include "toolkit/key_table.h"

struct ViewRange {
  int top = 0;
  int bottom = 0;  // -1 for a text of no lines
  bool operator==(const ViewRange&) const = default;
};

// What a move did to the view, and so what its window has to draw: a line
// move scrolls by one row (none at the end it moves towards); every other
// move shows a fresh page, even one of the same lines.
enum class ViewChange { NONE, LINE_FORWARD, LINE_BACK, PAGE };

ViewRange view_first_page(int count, int rows);
ViewRange view_last_page(int count, int rows);
ViewChange view_move(ViewRange& view, ListMove move, int count, int rows);

// Lines of the text lie above the view, or below it.
inline bool lines_above(ViewRange view) { return view.top > 0; }
inline bool lines_below(ViewRange view, int count) { return view.bottom < count - 1; }
// How far the view has come through the text, as less counts it: the lines
// down to the last one shown, in whole percent of all (100 only once the
// last line is in view). nullopt when every line is in view.
std::optional<int> view_percent(ViewRange view, int count);
