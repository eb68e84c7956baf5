// pre_qlo, the creation program: the catalogue is read before the screen
// opens, so a missing catalogue ends the program on a clean terminal.
#include <cstdio>
#include <string>

#include "create/catalogue.h"
#include "create/document_choice.h"
#include "frame/screen_frame.h"
#include "frame/startup.h"

namespace {
Catalogue catalogue;
}

int main(int argc, char** argv) {
  read_quillo(true);
  take_subtitle(argc, argv);
  const std::string path = file_path(PackageFile::catalogue, CATALOGUE_NAME);
  if (!load_catalogue(path, catalogue)) {
    std::fprintf(stderr, "pre_qlo: cannot read %s\n", path.c_str());
    return EXIT_PACKAGE;
  }
  open_title_band();
  return run_document_choice(catalogue);
}
