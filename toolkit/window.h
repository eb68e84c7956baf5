// Windows and screen composition: the window slot table, the display stack
// and the composition of the visible windows onto the screen.
#pragma once

#include <cstdint>

#include "toolkit/cells.h"
#include "toolkit/frame_style.h"

struct win_spec {
  std::int16_t rows = 0;     // interior height
  std::int16_t cols = 0;     // interior width
  std::int16_t top = 0;      // screen row of the first interior row
  std::int16_t left = 0;     // screen column of the first interior column
  std::int16_t pad_row = 0;  // first row inside a shared buffer
  std::int16_t pad_col = 0;  // first column inside a shared buffer
  std::uint16_t attr = 0;    // window attribute; a zero high byte becomes 0x0700
  std::uint16_t frame_attr = 0;
  FrameStyle frame = FRAME_NONE;
};

struct pad_spec {
  std::int16_t rows = 0;
  std::int16_t cols = 0;
  std::uint16_t attr = 0;  // 0 means 0x0700
};

inline constexpr int WIN_SLOTS = 128;

// How a window comes onto the screen: NO_SHOW leaves it as it is (hidden
// when new), SHOW draws it, SHOW_OPENING draws a hidden window with the
// growing-box animation.
enum ShowMode : std::int16_t {
  NO_SHOW = 0,
  SHOW = 1,
  SHOW_OPENING = 2,
};

// Whether opening and closing the screen also starts and ends the curses kit
// (the programs) or leave it as it is (tests that compose headless).
enum ScreenKit : std::uint8_t {
  SCREEN_ONLY = 0,
  WITH_KIT = 1,
};

int screen_open(ScreenKit kit);
// Whether a new backdrop is put on the screen at once, under the windows.
enum BackdropRedraw : std::uint8_t {
  NO_REDRAW = 0,
  REDRAW = 1,
};

void screen_fill(int cell, BackdropRedraw redraw);
void screen_close(ScreenKit kit);
void screen_redraw();
void screen_suspend();

// share_win -1 and pad nullptr give the window a buffer of its own. spec->attr
// is updated in the caller's record when its high byte is 0.
int win_create(int share_win, const pad_spec* pad, win_spec* spec, ShowMode show);
// CASCADE also deletes the windows that share the deleted one's buffer.
enum WinCascade : std::uint8_t {
  NO_CASCADE = 0,
  CASCADE = 1,
};

void win_delete(int win, WinCascade cascade);
int win_show(int win, ShowMode mode);
int win_raise(int win);
void win_hide(int win);
void win_refresh(int win);

// The top window of the display stack, or -1 when none is shown.
int win_top();
// 1 when win is on the display stack, 0 otherwise (also for a bad handle).
int win_shown(int win);
// The description the window was created from (after the attribute fix-up);
// nullptr for a bad handle.
const win_spec* win_get_spec(int win);
