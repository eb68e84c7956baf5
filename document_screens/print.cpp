// Printing a document: the printer question, then the pages, sent to the
// printer device in one piece.
#include "document_screens/print.h"

#include "document_screens/dialog_box.h"
#include "document_screens/message_box.h"
#include "document_screens/print_keys.h"
#include "document_screens/printer.h"
#include "document_screens/yes_no_box.h"
#include "program_screen/colours.h"
#include "toolkit/form_window.h"
#include "toolkit/output.h"
#include "toolkit/window.h"

namespace {

constexpr std::uint16_t BOX_TEXT_ATTR = colour::WHITE_ON_RED;

// Asks the question; true when the user chose Yes and ended with Enter.
bool printer_ready(std::uint16_t frame_attr) {
  FormWindow box(dialog_box_spec(10, 8, frame_attr));
  if (box.win() == -1) return false;
  win_print_at(box.win(), 2, 6, "Is printer ready on device PRN: ? ", BOX_TEXT_ATTR, REFRESH);
  return run_yes_no_buttons(box, PRINT_CONFIRM, 4, 7, true);
}

}  // namespace

void tell_print_failure(std::string_view what, const PrintOutcome& outcome) {
  show_message(what, outcome.failure, outcome.said);
}

void print_document(const LineTable& document, std::uint16_t frame_attr) {
  if (!printer_ready(frame_attr)) return;
  const PrintOutcome printed = printer_send(document_print_bytes(document));
  if (!printed) tell_print_failure("The document was not printed:", printed);
}
