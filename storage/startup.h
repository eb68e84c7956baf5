// Start-up values shared by the three programs: where QUILLO puts the
// package's files, and the exit codes.
#pragma once

#include <string>
#include <string_view>

#include "storage/package_location.h"

// Whether a program keeps the two-diskette mode that QUILLO's marker asks for
// (pre_qlo and docmenu) or always uses the one directory (rev_qlo, quillo).
enum FloppyModeUse : bool {
  DROP_FLOPPY_MODE = false,
  KEEP_FLOPPY_MODE = true,
};

// Reads QUILLO: the directory it names after the two-diskette marker
// fix-up, split over the two drives with KEEP_FLOPPY_MODE.
PackageLocation read_quillo(FloppyModeUse use);
// When QUILLO carries the two-diskette marker, the line for standard error
// that says so and where the files are taken from ("<program>: QUILLO=... ");
// empty otherwise. A folder whose name ends in '2' is easily taken for the
// marker by mistake.
std::string diskette_marker_line(std::string_view program, const PackageLocation& package);

enum ExitCode : int {
  EXIT_TO_MENU = 0,   // back to the main menu
  EXIT_PACKAGE = 1,   // leave the package (X, or a required file missing)
  EXIT_TERMINAL = 2,  // the terminal type was refused
};
