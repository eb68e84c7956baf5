// rev_qlo: lists, shows, prints and deletes the saved documents.
#include "frame/startup.h"
#include "review/review.h"

int main(int argc, char** argv) {
  read_quillo(false);
  take_subtitle(argc, argv);
  return run_review();
}
