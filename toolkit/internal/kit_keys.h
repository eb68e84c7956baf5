// Inside the toolkit: the keyboard side of the curses kit.
#pragma once

#include "toolkit/internal/toolkit_only.h"

#include <initializer_list>
#include <string_view>

// Reads one key from the terminal as a key value (keys.h); -1 when wait is 0
// and no key is waiting. Escape sequences of the terminal become the extended
// key values, ESC + character the Alt keys, typed Unicode the PC code. A
// resize never comes back as a key: kit_resized() repaints and the read goes on.
int kit_read_key(int wait);

// Bytes from the terminal that start-up read before the key reader (keys
// typed while it waited for the terminal's answers): they are read first,
// as if they had just come.
void kit_type_ahead(std::string_view bytes);

// Called by the key reader when the terminal has been resized: shows the
// too-small notice and waits while the terminal is below 80x25, then
// repaints the whole screen from the toolkit's own copies.
void kit_resized();

// The key value of a curses key code (KEY_UP, KEY_F(n), ...) that has a fixed
// code; 0 for one the PC keyboard has no value for.
int kit_map_keycode(int code);

// Before the kit is started the toolkit runs headless, and the key reader
// takes its keys from this queue, so that dialogs can be driven without a
// terminal. A waiting read on an empty queue is a fault of the caller and
// aborts; a polling one gives -1.
void kit_queue_keys(std::initializer_list<int> keys);
