// The viewer's state and its moves, shared by pre_qlo's viewer, rev_qlo's
// viewer and (for last_key) the note pad. The view is as tall as the
// document window; row r shows line top_line + r from column 4.
#pragma once

#include <cstdint>

#include "storage/line_file.h"

extern std::int16_t top_line;
extern std::int16_t bottom_line;
extern std::int16_t last_key;

// First page, then repaint.
void viewer_first_page(int win, const LineTable& document);
// The first page written into the window's buffer only: a window about to be
// opened then never shows what it held before.
void viewer_prepare_first_page(int win, const LineTable& document);
// A key of the view moves (VIEW_MOVES: the viewer's and the note pad's).
bool is_view_key(int key);
// One of those: carries the move out and returns true; any other key:
// false, nothing done.
bool viewer_move(int win, const LineTable& document, int key);
