// pre_qlo after its catalogue is loaded and the title band painted: the
// working windows, the catalogue list, and the loop that offers the list
// until the user leaves.
#pragma once

#include "engine/catalogue.h"
#include "storage/package_location.h"

// Creates the list window, the document window and the legend bar, opens the
// catalogue list and runs the document-choice loop until the user leaves
// (Escape on the list, or M or X in a viewer). Returns the exit code once the
// note pad is written back and the screen closed.
int run_document_choice(const PackageLocation& package, Catalogue& catalogue);
