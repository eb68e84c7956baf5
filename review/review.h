// rev_qlo, the review program: the register loaded before the screen opens,
// the list of saved documents, and the viewer of the chosen one.
#pragma once

// Runs the program after QUILLO and the subtitle have been read; returns the
// exit code once the note pad is written back and the screen closed.
int run_review();
