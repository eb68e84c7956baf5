// The description dialog of a save. The form is opened once and run again
// while "Continue" is chosen with a description that has no letter or digit,
// so the dialog stays with the text as typed.
#include "document_screens/save.h"

#include <array>
#include <cstdint>
#include <optional>

#include "program_screen/colours.h"
#include "program_screen/screen_frame.h"
#include "document_screens/dialog_box.h"
#include "document_screens/message_box.h"
#include "storage/save_file.h"
#include "document_screens/viewer.h"
#include "toolkit/form.h"
#include "toolkit/kit.h"

namespace {

constexpr int description_length = 70;

choice_field button(std::uint8_t* value, const char* label, std::int16_t col) {
  return choice_field{.value = value,
                      .label = label,
                      .label_attr = colour::white_on_red,
                      .mark_attr = colour::white_on_red,
                      .row = 7,
                      .col = col};
}

text_field description_field(const SavePrompt& prompt, char* text) {
  return text_field{.buf = text,
                    .label = prompt.text,
                    .label_attr = colour::white_on_red,
                    .edit_attr = colour::white_on_blue,
                    .row = 1,
                    .col = prompt.col,
                    .edit_row = 3,
                    .edit_col = 5,
                    .maxlen = description_length,
                    .width = 40,
                    .box = 0x22,
                    // An offered description is there to be kept or added to.
                    .cursor_at_end = static_cast<std::uint8_t>(text[0] != '\0')};
}

// Runs the open form until it is left or "Continue" is chosen with a
// description that has a letter or digit; true for the latter. go_on is
// the Continue button's value, which the form sets as it runs.
bool describe(const std::uint8_t& go_on, const char* text) {
  int run = 0;
  do {
    show_legend(LEGEND_DESCRIPTION);
    run = form_run();
  } while (run != -1 && go_on == 1 && !description_acceptable(text));
  return run != -1 && go_on == 1;
}

SaveResult write_described(const LineTable& document, const char* text, SaveAnswers* answers) {
  if (answers == nullptr) return write_saved_document(document, text);
  SaveResult result = write_saved_document(document, text, answers->answer_file);
  if (result.saved) answers->description = text;
  return result;
}

// Runs the dialog; a confirmed description is written before the dialog
// closes, so the document is on disk once the dialog has left the screen.
// nullopt when the user cancelled.
std::optional<SaveResult> run_dialog(const SavePrompt& prompt, const LineTable& document,
                                     SaveAnswers* answers) {
  std::array<char, description_length + 1> text{};
  if (answers != nullptr) answers->description.copy(text.data(), description_length);
  win_spec spec = dialog_box_spec(10, 8, colour::grey_on_black);
  const int win = win_create(-1, nullptr, &spec, 1);
  if (win == -1) return std::nullopt;
  text_field field = description_field(prompt, text.data());
  std::uint8_t go_on = 0;
  std::uint8_t cancel = 0;
  choice_field continue_button = button(&go_on, "Continue", 10);
  choice_field cancel_button = button(&cancel, "Cancel", 30);
  form_spec form{.entries = {{{FORM_TEXT, &field},
                               {FORM_BUTTON_DEFAULT, &continue_button},
                               {FORM_BUTTON, &cancel_button},
                               {FORM_END, {}}}},
                 .spec = spec,
                 .win = static_cast<std::int16_t>(win),
                 .exit_key = -1,
                 .delete_on_close = 1};
  if (form_open(&form) == -1) {
    win_delete(win, 0);
    return std::nullopt;
  }
  std::optional<SaveResult> result;
  if (describe(go_on, text.data())) result = write_described(document, text.data(), answers);
  form_close();
  return result;
}

}  // namespace

void save_document(const SavePrompt& prompt, const LineTable& document, SaveAnswers* answers) {
  kit_curs_set(1);
  const std::optional<SaveResult> result = run_dialog(prompt, document, answers);
  kit_curs_set(0);
  if (!result) return;
  if (result->saved) {
    saved_flag = 1;
  } else {
    show_message("The document was not saved.", result->failure);
  }
}
