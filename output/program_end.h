// The one way out of pre_qlo and rev_qlo once their screen is open: the note
// pad written back, the screen closed, the exit code handed to main.
#pragma once

// The note pad written back (a failure shown with its reason and offered
// again; a pad that had to go beside a changed note.pad said so), then the
// screen closed. Returns code, for main to return.
int close_program(int code);

// From now on a signal asking the program to end, or a terminal that has
// gone, ends it the same way but without a word: the note pad written back,
// the screen closed, then the signal's own end (exit code 129 for a
// terminal gone without one).
void close_program_on_signals();
