// pre_qlo after its catalogue is loaded and the title band painted: the
// working windows, the catalogue list, and the loop that offers the list
// until the user leaves.
#pragma once

#include "create/catalogue.h"

// Creates the list window, the document window and the legend bar, opens the
// catalogue list and runs the document-choice loop. Returns the exit code
// when the user leaves with Escape on the list (the screen closed, the note
// pad written back); the viewer's M and X end the process themselves.
int run_document_choice(Catalogue& catalogue);
