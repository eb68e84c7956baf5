// rev_qlo: lists, shows, prints and deletes the saved documents.
#include "frame/program_info.h"
#include "frame/leftovers.h"
#include "frame/startup.h"
#include "output/program_end.h"
#include "review/review.h"

namespace {

constexpr ProgramInfo REV_QLO_INFO{
    .name = "rev_qlo",
    .usage =
        "Usage: rev_qlo [SUBTITLE]\n"
        "Work with the saved documents: list them, view, print or delete one,\n"
        "and keep notes on the note pad. The main menu (docmenu) starts it;\n"
        "`quillo` opens the main menu.\n"
        "\n"
        "  SUBTITLE   shown in the title band, '@' standing for a blank\n"
        "  --help     show this help and exit (as the only argument)\n"
        "  --version  show the version and exit (as the only argument)\n"
        "\n"
        "Environment: QUILLO, the package directory (unset: the current one);\n"
        "QUILLO_PRN, where printing goes; TERM, NO_COLOR, ESCDELAY.\n"
        "See rev_qlo(1).\n"};

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2) {
    if (const auto code = answer_info_option(REV_QLO_INFO, argv[1])) return *code;
  }
  close_program_on_signals();
  read_quillo(false);
  take_subtitle(argc, argv);
  remove_leftover_temporaries();
  return run_review();
}
