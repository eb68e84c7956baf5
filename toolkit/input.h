// Key input and the one-line editor. Keys are always read from the screen
// window with keypad mode on, whatever window is named.
#pragma once

#include <cstdint>

using IdleFn = void (*)();

// Whether win_getkey waits for a key or returns -1 at once when none is there.
enum KeyWait : std::uint8_t {
  NO_WAIT = 0,
  WAIT_FOR_KEY = 1,
};

// With ECHO_KEY the keys 8, 9, 10, 13 and 32..255 are also written to the
// window with win_putc.
enum KeyEcho : std::uint8_t {
  NO_ECHO = 0,
  ECHO_KEY = 1,
};

int win_getkey(int win, KeyWait wait, IdleFn idle, KeyEcho echo);

// A negative maxlen selects form mode (length |maxlen|); exit_key is used only
// in form mode, idle only outside it. buf holds at least |maxlen| + 1 bytes.
int win_edit(int win, int row, int col, int maxlen, int width, char* buf, int attr, IdleFn idle,
             int exit_key);
