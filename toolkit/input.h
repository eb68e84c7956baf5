// Key input and the one-line editor. Keys are always read from the screen
// window with keypad mode on, whatever window is named.
#pragma once

using IdleFn = void (*)();

// wait 0: return -1 at once when no key is there. echo: 8, 9, 10, 13 and
// 32..255 are also written to win with win_putc.
int win_getkey(int win, int wait, IdleFn idle, int echo);

// A negative maxlen selects form mode (length |maxlen|); exit_key is used only
// in form mode, idle only outside it. buf holds at least |maxlen| + 1 bytes.
int win_edit(int win, int row, int col, int maxlen, int width, char* buf, int attr, IdleFn idle,
             int exit_key);
