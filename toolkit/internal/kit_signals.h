// Inside the toolkit: signals and a terminal that goes away. The handlers
// only record what happened or, for a signal that ends the process, write
// bytes prepared beforehand and set the saved terminal modes back; the key
// read then acts on what was recorded, outside any handler.
#pragma once

#include "toolkit/internal/toolkit_only.h"

// Before curses starts: keeps the terminal modes the program found and
// installs the handlers (a signal the program was started with ignored stays
// ignored).
void install_signal_handlers();
// Once curses has set the program's modes: keeps them, and the bytes that
// leave the alternate screen with the cursor shown and the keypad in its
// normal mode, for a handler to send.
void prepare_signal_restore();
// Whether the terminal is in the program's hands (false before the start,
// after the end and while a child program has it).
void set_terminal_ours(bool ours);

// The first SIGTERM, SIGINT or SIGHUP received, 0 when none (a second one
// ends the process at once).
int pending_ending_signal();
// True once after the program was stopped and continued.
bool take_continued();

// After the program's own clean-up: the signal's default action, or for 0
// (the terminal went away without a signal) exit code 129, as a hangup gives.
[[noreturn]] void end_by(int sig);

// Standard input has hung up or reports an error: the terminal is gone.
bool input_gone();
