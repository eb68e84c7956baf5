// Inside the toolkit: the screen side of the curses kit. Until the kit is
// started (screen_open(WITH_KIT)) the toolkit composes headless: the composite image
// is kept as usual and nothing reaches a terminal, which is how the unit
// tests see the screen.
#pragma once

#include "toolkit/internal/toolkit_only.h"

#include "toolkit/cells.h"
#include "toolkit/internal/screen_image.h"

// Starts curses for the terminal type of TERM. An unknown type, or one that
// cannot address the cursor (dumb, hard-copy), ends the program with exit
// code 2 after the kit's lines on standard error, with the terminal
// untouched; false when curses fails to start otherwise.
bool kit_start();
// Leaves curses as the screen is (screen_close blanks it first): cursor
// visible, terminal in its normal mode, on a terminal without an alternate
// screen the cursor at the top-left corner.
void kit_end();
bool kit_running();

// Sends the cells of the image that differ from what the terminal shows
// (one write); the terminal around the logical screen shows `surround`,
// and the cursor goes to (row, col) of the logical screen. Headless, nothing
// is sent.
void kit_show(const ScreenImage& image, Cell surround, int cursor_row, int cursor_col);
// Hands the terminal back in its normal mode until the next kit_show.
void kit_suspend();
// Between key reads: a signal that asked the program to end, or a terminal
// that has gone, ends it through the program's ending; after a stop the
// screen is sent again whole.
void act_on_outside_events();

// The opening animation plays only with direct video (not on the ANSI
// terminal types); kit_pause paces its frames on a real terminal.
bool kit_direct_video();
bool kit_ega();
void kit_pause(int ms);
