// pre_qlo, the creation program: the catalogue is read before the screen
// opens, so a missing catalogue ends the program on a clean terminal.
#include <string>

#include "engine/catalogue.h"
#include "create/document_choice.h"
#include "storage/file_report.h"
#include "storage/program_info.h"
#include "program_screen/screen_frame.h"
#include "storage/startup.h"
#include "document_screens/program_start.h"

namespace {

// Runs the program as a chain of steps, the first two of which can end it early: the common start
// takes the arguments, then the catalogue is loaded into this one object. Only then does the title
// band open, and the document choice takes over; what it returns is the exit status.
Catalogue catalogue;

constexpr ProgramInfo PRE_QLO_INFO{
    .name = "pre_qlo",
    .usage =
        "Usage: pre_qlo [SUBTITLE]\n"
        "Create a legal document: choose a kind from the catalogue, answer its\n"
        "questions, then view, save and print the document. The main menu\n"
        "(docmenu) starts it; `quillo` opens the main menu.\n"
        "\n"
        "  SUBTITLE   shown in the title band, '@' standing for a blank\n"
        "  --help     show this help and exit (as the only argument)\n"
        "  --version  show the version and exit (as the only argument)\n"
        "\n"
        "Environment: QUILLO, the package directory (unset: the current one);\n"
        "QUILLO_PRN, where printing goes; TERM, NO_COLOR, ESCDELAY.\n"
        "See pre_qlo(1).\n"};

}  // namespace

int main(int argc, char** argv) {
  const StartedProgram started = start_document_program(PRE_QLO_INFO, KEEP_FLOPPY_MODE, argc, argv);
  // A value in done is the exit status of a start that already settled the outcome, so neither the
  // catalogue nor the title band is touched.
  if (started.done) return *started.done;
  const std::string path = started.package.path(PackageFile::CATALOGUE, CATALOGUE_NAME);
  if (!load_catalogue(path, catalogue)) {
    report_unreadable("pre_qlo", path, AUTHORED_FILE);
    return EXIT_PACKAGE;
  }
  open_title_band(started.subtitle);
  return run_document_choice(started.package, catalogue);
}
