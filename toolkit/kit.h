// The curses kit as the rest of the package sees it. Only the toolkit's own
// .cpp files include curses; programs reach the kit through these calls.
#pragma once

#include <cstdint>

enum CursorShape : std::uint8_t {
  CURSOR_HIDDEN = 0,
  CURSOR_NORMAL = 1,
  CURSOR_BLOCK = 2,
};

void kit_curs_set(CursorShape visibility);

// 1 when the windows use their colour attributes, 0 for the monochrome ones.
int kit_colour();

// The logical screen: 25 (43 with "ega-pc") rows by 80 columns.
int kit_lines();
int kit_cols();

void kit_beep();

// What a program does when a signal asks it to end (SIGTERM, SIGINT, SIGHUP)
// or its terminal has gone away: called from a key read with the signal's
// number, or 0 for the terminal. It writes back what must not be lost,
// closes the screen without asking anything and ends with kit_end_by.
// Without one the kit closes the screen and ends alone.
void kit_on_ending(void (*ending)(int signal));
// The signal's default action, or exit code 129 (a hangup's) for 0.
[[noreturn]] void kit_end_by(int signal);
// A signal has asked the program to end: a long wait outside the key read
// (a printer) gives up, and the next key read ends the program.
bool kit_end_requested();
