#include "document_screens/program_start.h"

#include "storage/leftovers.h"
#include "storage/startup.h"
#include "document_screens/program_end.h"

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
