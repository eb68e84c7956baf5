// rev_qlo, the review program: the register loaded before the screen opens,
// the list of saved documents, and the viewer of the chosen one.
#pragma once

// Runs the program after QUILLO and the subtitle have been read; returns the
// exit code.
int run_review();

// Every regular way out once the screen is open: the note pad written back,
// the screen closed, the process ended with code.
[[noreturn]] void leave_review(int code);
