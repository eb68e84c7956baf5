// How pre_qlo and rev_qlo start, alike for both: --help and --version
// answered before anything else, signals set to end through the program's
// own way out, QUILLO read, the subtitle taken, and what a crash left
// behind cleared away.
#pragma once

#include <optional>
#include <string>

#include "storage/package_location.h"
#include "storage/program_info.h"
#include "storage/startup.h"

struct StartedProgram {
  // The exit code when the program is already done (it answered --help or
  // --version); otherwise nothing, and the program goes on to its screens.
  std::optional<int> done;
  PackageLocation package;
  std::string subtitle;  // for the title band
};

StartedProgram start_document_program(const ProgramInfo& info, FloppyModeUse floppy, int argc,
                                      char** argv);
