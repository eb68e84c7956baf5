// The description dialog of a save. The form is opened once and run again
// while "Continue" is chosen with a description that has no letter or digit,
// so the dialog stays with the text as typed.
#include "document_screens/save.h"

#include <array>
#include <cstdint>
#include <optional>

#include "document_screens/dialog_box.h"
#include "document_screens/message_box.h"
#include "document_screens/save_keys.h"
#include "document_screens/viewer.h"
#include "document_screens/yes_no_box.h"
#include "program_screen/colours.h"
#include "storage/save_file.h"
#include "toolkit/form.h"
#include "toolkit/form_window.h"
#include "toolkit/kit.h"
#include "toolkit/output.h"

namespace {

constexpr int DESCRIPTION_CHARS = static_cast<int>(DESCRIPTION_LENGTH);

text_field description_field(const SavePrompt& prompt, char* text) {
  return text_field{.buf = text,
                    .label = prompt.text,
                    .label_attr = colour::WHITE_ON_RED,
                    .edit_attr = colour::WHITE_ON_BLUE,
                    .row = 1,
                    .col = prompt.col,
                    .edit_row = 3,
                    .edit_col = 5,
                    .maxlen = DESCRIPTION_CHARS,
                    .width = 40,
                    .box = FRAME_DOUBLE,
                    // An offered description is there to be kept or added to.
                    .cursor_at_end = static_cast<std::uint8_t>(text[0] != '\0')};
}

// Runs the open form until it is left or "Continue" is chosen with a
// description that has a letter or digit; true for the latter. go_on is
// the Continue button's value, which the form sets as it runs.
bool describe(const FormWindow& box, const std::uint8_t& go_on, const char* text) {
  int run = 0;
  do {
    run = run_form(box, DESCRIPTION);
  } while (run != -1 && go_on == 1 && !description_acceptable(text));
  return run != -1 && go_on == 1;
}

SaveResult write_described(const PackageLocation& package, const LineTable& document,
                           const char* text, SaveAnswers* answers, bool replace) {
  if (answers == nullptr) return write_saved_document(package, document, text);
  SaveResult result = replace
                          ? write_replacing_document(package, document, text, answers->answer_file,
                                                     *answers->edited_from)
                          : write_saved_document(package, document, text, answers->answer_file);
  if (result.saved) {
    answers->description = text;
    answers->edited_from = register_entry_of(result.file_name + " " + text);
  }
  return result;
}

// For an edit of a saved document: whether the save replaces it (true),
// keeps both (false), or is cancelled (nullopt).
std::optional<bool> ask_replace(const SaveAnswers* answers) {
  if (answers == nullptr || !answers->edited_from) return false;
  FormWindow box(dialog_box_spec(10, 8, colour::GREY_ON_BLACK));
  if (box.win() == -1) return std::nullopt;
  win_print_at(box.win(), 2, 6, "Replace the document it was edited from?", colour::WHITE_ON_RED,
               REFRESH);
  return run_two_buttons(box, REPLACE_CONFIRM, 4, 7, "Replace", "Keep both", true);
}

// What became of the document a save replaced, when not simply that.
void tell_replacement(const SaveResult& result) {
  if (!result.kept_as.empty()) {
    show_message(
        "The document it replaces is kept among the",
        "deleted documents as " + result.kept_as + " (quillo restore " + result.kept_as + ").");
  } else if (!result.not_replaced.empty()) {
    show_message("Saved beside the old document, which stays:", result.not_replaced + ".");
  }
}

// Runs the dialog; a confirmed description is written before the dialog
// closes, so the document is on disk once the dialog has left the screen.
// nullopt when the user cancelled.
std::optional<SaveResult> run_dialog(const PackageLocation& package, const SavePrompt& prompt,
                                     const LineTable& document, SaveAnswers* answers,
                                     bool replace) {
  std::array<char, DESCRIPTION_CHARS + 1> text{};
  if (answers != nullptr) answers->description.copy(text.data(), DESCRIPTION_CHARS);
  FormWindow box(dialog_box_spec(10, 8, colour::GREY_ON_BLACK));
  if (box.win() == -1) return std::nullopt;
  text_field field = description_field(prompt, text.data());
  std::uint8_t go_on = 0;
  std::uint8_t cancel = 0;
  choice_field continue_button = choice_at(&go_on, "Continue", colour::WHITE_ON_RED, 7, 10);
  choice_field cancel_button = choice_at(&cancel, "Cancel", colour::WHITE_ON_RED, 7, 30);
  form_spec form{.entries = {{{FORM_TEXT, &field},
                              {FORM_BUTTON_DEFAULT, &continue_button},
                              {FORM_BUTTON, &cancel_button},
                              {FORM_END, {}}}},
                 .exit_key = static_cast<std::int16_t>(key_of(DESCRIPTION, FormCommand::LEAVE))};
  if (!box.open(form)) return std::nullopt;
  if (!describe(box, go_on, text.data())) return std::nullopt;
  return write_described(package, document, text.data(), answers, replace);
}

}  // namespace

bool save_document(const PackageLocation& package, const SavePrompt& prompt,
                   const LineTable& document, SaveAnswers* answers) {
  const std::optional<bool> replace = ask_replace(answers);
  if (!replace) return false;
  kit_curs_set(CURSOR_NORMAL);
  const std::optional<SaveResult> result = run_dialog(package, prompt, document, answers, *replace);
  kit_curs_set(CURSOR_HIDDEN);
  if (!result) return false;
  if (!result->saved) {
    show_message("The document was not saved.", result->failure);
    return false;
  }
  tell_replacement(*result);
  return true;
}
