// rev_qlo, the review program: the register loaded before the screen opens,
// the list of saved documents, and the viewer of the chosen one.
#pragma once

#include "document_screens/program_start.h"

// Runs the program in the package it started with, under its subtitle;
// returns the exit code once the note pad is written back and the screen
// closed.
int run_review(const StartedProgram& started);
