// The one way out of pre_qlo and rev_qlo once their screen is open: the note
// pad written back, the screen closed, the exit code handed to main.
#pragma once

#include "storage/startup.h"

// How a viewer or a list hands control back to the loop that started it.
enum class Ending {
  BACK,           // to the list it was started from
  DELETE_ENTRY,   // rev_qlo's Alt-D: to the list, the entry deleted first
  EDIT_ENTRY,     // rev_qlo's E: the entry's interview again, then back to its viewer
  TO_MENU,        // out of the program, back to the main menu
  LEAVE_PACKAGE,  // out of the package
};

constexpr bool leaves_program(Ending ending) {
  return ending == Ending::TO_MENU || ending == Ending::LEAVE_PACKAGE;
}
constexpr int exit_code_of(Ending ending) {
  return ending == Ending::LEAVE_PACKAGE ? EXIT_PACKAGE : EXIT_TO_MENU;
}

// The note pad written back (a failure shown with its reason and offered
// again; a pad that had to go beside a changed note.pad said so), then the
// screen closed. Returns code, for main to return.
int close_program(int code);

// From now on a signal asking the program to end, or a terminal that has
// gone, ends it the same way but without a word: the note pad written back,
// the screen closed, then the signal's own end (exit code 129 for a
// terminal gone without one).
void close_program_on_signals();
