// Which lines of a document the 16-row document window shows: the page
// arithmetic of the viewer moves, apart from any drawing.
#pragma once

#include <optional>

inline constexpr int VIEW_ROWS = 16;
// A page move shifts by 15 while 16 rows are shown, so the last line of one
// page is the first line of the next.
inline constexpr int VIEW_PAGE_STEP = VIEW_ROWS - 1;

struct ViewRange {
  int top = 0;
  int bottom = 0;  // -1 for a document of no lines
  bool operator==(const ViewRange&) const = default;
};

ViewRange view_first_page(int count);
ViewRange view_last_page(int count);
ViewRange view_page_forward(ViewRange view, int count);
ViewRange view_page_back(ViewRange view, int count);
// One line on or back; nullopt when the view already touches that end.
std::optional<ViewRange> view_line_forward(ViewRange view, int count);
std::optional<ViewRange> view_line_back(ViewRange view);
