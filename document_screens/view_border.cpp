/*
 * Turns a view's line range into border marks.
 */
#include "document_screens/view_border.h"

#include <string>

#include "toolkit/title.h"

void show_view_marks(int win, ViewRange view, int count) {
  win_more_marks(win, lines_above(view), lines_below(view, count));
}

void show_view_border(int win, ViewRange view, int count) {
  const std::optional<int> percent = view_percent(view, count);
  win_border_note(win, percent ? " " + std::to_string(*percent) + "% " : std::string());
  show_view_marks(win, view, count);
}
