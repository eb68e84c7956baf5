// What a view puts on its window's border once its text is longer than the
// window: arrows where lines lie above or below (the viewer and the note
// pad), and how far into a document the view has come (the viewer).
#pragma once

#include "document_screens/view_range.h"

// Both go out with the move's own update: the writer sends the border's
// changes before a scroll while its pen is in force, after the new line
// otherwise.
void show_view_marks(int win, ViewRange view, int count);
// The arrows and the position, right on the bottom border.
void show_view_border(int win, ViewRange view, int count);
