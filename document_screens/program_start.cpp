/*
 * Runs a fixed startup sequence; an answered option returns early, before signal handling is set
 * or leftover files are removed.
 */
#include "document_screens/program_start.h"

#include "document_screens/program_end.h"
#include "program_screen/subtitle.h"
#include "storage/leftovers.h"
#include "storage/startup.h"

StartedProgram start_document_program(const ProgramInfo& info, FloppyModeUse floppy, int argc,
                                      char** argv) {
  // Only a lone argument is tried as an option; otherwise startup goes straight on.
  if (argc == 2) {
    if (const auto code = answer_info_option(info, argv[1]))
      return {.done = code, .package = {}, .subtitle = {}};
  }
  close_program_on_signals();
  StartedProgram started{.done = std::nullopt,
                         .package = read_quillo(floppy),
                         .subtitle = subtitle_argument(argc, argv)};
  remove_leftover_temporaries(started.package);
  return started;
}
