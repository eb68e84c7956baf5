// Inside the toolkit: what the kit's curses side knows about the terminal it
// started, shared by its start-up, painting and resize code.
#pragma once

#include "toolkit/internal/toolkit_only.h"

#include <span>
#include <string_view>

#include "toolkit/cells.h"
#include "toolkit/internal/kit_term.h"

struct KitState {
  bool running = false;    // started and not ended
  bool suspended = false;  // terminal handed back for a child program
  bool utf8 = false;
  ColourMode colour_mode = ColourMode::MONO;
  bool colour_flag = true;  // what kit_colour() reports
  bool direct_video = false;
  bool ega = false;
  int screen_rows = 25;  // the logical screen
  int screen_cols = 80;
  int visibility = 1;  // cursor, as last asked for
};

KitState& kit_state();

// kit_paint.cpp: the logical screen in the terminal, sent by the kit's
// own writer; curses only reads keys.
void start_painting();        // the terminal's strings, once the colour mode is known
void place_screen();          // offsets for the present terminal size
bool terminal_big_enough();
void forget_shown();          // the next show clears the screen and repaints every cell
void paint_image(const class ScreenImage& image, Cell surround, int cursor_row, int cursor_col);
void paint_notice(std::span<const std::string_view> lines);  // centred on a cleared screen
void paint_normal();          // normal attributes, before the terminal is handed back
void paint_alternate_screen();  // back in the alternate screen after a child

// kit_start.cpp: normal attributes, endwin, then the cursor shown once
// more: a terminal that restores the cursor's visibility with its position
// on leaving the alternate screen could otherwise hide it again. Last, the
// terminal's own way of sending Alt keys back (kit_alt_keys.h).
void leave_curses();
// kit_start.cpp: Alt keys asked for as the key reader reads them, at start
// and whenever the terminal is taken back.
void take_alt_keys();

// kit_screen.cpp: waits with the too-small notice until the terminal is large
// enough (at start and after a resize).
void wait_until_big_enough();
