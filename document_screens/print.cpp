// Printing a document: the printer question, then the pages, sent to the
// printer device in one piece.
#include "document_screens/print.h"

#include "program_screen/colours.h"
#include "program_screen/legends.h"
#include "program_screen/screen_frame.h"
#include "document_screens/dialog_box.h"
#include "document_screens/message_box.h"
#include "document_screens/printer.h"
#include "toolkit/form.h"
#include "toolkit/output.h"
#include "toolkit/window.h"

namespace {

constexpr std::uint16_t BOX_TEXT_ATTR = colour::white_on_red;
constexpr std::int16_t YES_NO_GROUP = 111;

// Asks the question; true when the user chose Yes and ended with Enter.
bool printer_ready(std::uint16_t frame_attr) {
  win_spec spec = dialog_box_spec(10, 8, frame_attr);
  const int win = win_create(-1, nullptr, &spec, 1);
  if (win == -1) return false;
  win_print_at(win, 2, 6, "Is printer ready on device PRN: ? ", BOX_TEXT_ATTR, 1);

  std::uint8_t yes = 0;
  std::uint8_t no = 0;
  choice_field yes_field{.value = &yes, .label = "Yes", .label_attr = BOX_TEXT_ATTR,
                         .mark_attr = BOX_TEXT_ATTR, .row = 4, .col = 7, .group = YES_NO_GROUP};
  choice_field no_field{.value = &no, .label = "No", .label_attr = BOX_TEXT_ATTR,
                        .mark_attr = BOX_TEXT_ATTR, .row = 6, .col = 7, .group = YES_NO_GROUP};
  form_spec form{.entries = {{{FORM_RADIO_ON, &yes_field}, {FORM_RADIO, &no_field}, {FORM_END, {}}}},
                 .spec = spec,
                 .win = static_cast<std::int16_t>(win),
                 .exit_key = -1,
                 .delete_on_close = 1};

  show_legend(LEGEND_PRINT_CONFIRM);
  if (form_open(&form) == -1) {
    win_delete(win, 0);
    return false;
  }
  const int result = form_run();
  form_close();
  return result != -1 && yes == 1;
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
