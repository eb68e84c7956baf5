// What a view puts on its window's border once its text is longer than the
// window: arrows where lines lie above or below (the viewer and the note
// pad), and how far into a document the view has come (the viewer).
#pragma once

#include "document_screens/view_range.h"

// The arrows are drawn at once when they change, before the move that
// changed them is drawn: a one-line scroll then costs the arrow's cell
// alone, where drawn with the scroll it would take the cursor away from
// the new line and back.
void show_view_marks(int win, ViewRange view, int count);
// The arrows and the position, right on the bottom border. The position
// goes out with the move's own update, after its new line, unless the
// arrows change too: then it goes out with them, whose update has already
// taken the cursor to the border in the border's colours.
void show_view_border(int win, ViewRange view, int count);
