// rev_qlo: lists, shows, prints and deletes the saved documents.
#include "storage/program_info.h"
#include "document_screens/program_start.h"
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
  // The result carries the package and subtitle that run_review reads, or in `done` an exit code
  // when there is nothing left to run.
  const StartedProgram started = start_document_program(REV_QLO_INFO, DROP_FLOPPY_MODE, argc, argv);
  // This test comes before run_review, so a run that ends at start-up returns its code with no
  // register loaded and no title band or window opened by the review screen.
  if (started.done) return *started.done;
  return run_review(started);
}
