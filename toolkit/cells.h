// Cells, attributes and the toolkit-wide status values.
//
// A cell is 16 bits: the PC character code (code page 437) in the low byte and
// the PC text attribute in the high byte (background in the high nibble,
// foreground in the low nibble). A cell below 256 carries a character only and
// takes the attribute of the window it is written into.
#pragma once

#include <cstdint>

using Cell = std::uint16_t;

// The code of the last failure of a toolkit operation that returned -1.
extern int tk_error;

// While not 0, characters below 32 are stored as glyphs instead of being
// expanded or acted upon (the legend painter uses it for its arrows).
extern int tk_raw_ctrl;

// tk_error codes.
enum TkErrorCode : int {
  TK_ERR_HANDLE = 1,       // no window with that handle (unknown or deleted)
  TK_ERR_SLOTS = 2,        // all 128 window slots used, or 128 windows shown
  TK_ERR_KIT = 4,          // the curses kit failed to start
  TK_ERR_MEMORY = 5,       // out of memory
  TK_ERR_PADS = 6,         // all 128 buffer slots used
  TK_ERR_FRAME = 7,        // frame does not fit, or a title on a window without border
  TK_ERR_NO_PAD = 8,       // share_win names a window without a pad
  TK_ERR_INTERIOR = 9,     // the interior does not fit the screen or the pad
  TK_ERR_NO_CURRENT = 13,  // the handle names no open form or pick list
  TK_ERR_GEOMETRY = 15,    // pick-list geometry wrong
  TK_ERR_EXIT_KEY = 16,    // a dialog ended with its exit key
  TK_ERR_STACK_FULL = 17,  // 17 forms or 17 pick lists already open
};
