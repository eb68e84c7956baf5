/*
 * Answers a lone information option with its exit code; otherwise sets the program up and returns
 * nullopt, which tells the caller to carry on.
 */
#include "output/program_start.h"

#include "frame/leftovers.h"
#include "frame/startup.h"
#include "output/program_end.h"

std::optional<int> start_document_program(const ProgramInfo& info, bool keep_floppy_mode, int argc,
                                          char** argv) {
  if (argc == 2) {
    if (const auto code = answer_info_option(info, argv[1])) return code;
  }
  close_program_on_signals();
  read_quillo(keep_floppy_mode);
  take_subtitle(argc, argv);
  remove_leftover_temporaries();
  return std::nullopt;
}
