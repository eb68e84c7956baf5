// The three question dialogs. Each creates its window, writes the heading and
// the texts the form does not draw, runs the form and has the window deleted
// when the form closes; nothing stays on screen between questions.
#include "create/question_dialogs.h"
#include "create/question_help.h"
#include "create/question_keys.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "document_screens/message_box.h"
#include "document_screens/yes_no_box.h"
#include "engine/amount.h"
#include "engine/amount_reading.h"
#include "program_screen/colours.h"
#include "toolkit/cells.h"
#include "toolkit/form.h"
#include "toolkit/form_window.h"
#include "toolkit/kit.h"
#include "toolkit/output.h"
#include "toolkit/window.h"

namespace {

// The keys that end or leave a question, and F1. The exit key (Ctrl-2) is
// one of them so that its text stays for a No to the discard box.
bool question_key(int k) {
  const auto command = action_for(QUESTION_KEYS, k);
  return command && *command != QuestionCommand::FORM;
}

Reply reply_for(QuestionCommand command) {
  switch (command) {
    case QuestionCommand::REVIEW:
      return Reply::REVIEW;
    case QuestionCommand::BACK:
      return Reply::BACK;
    case QuestionCommand::KEEP_REST:
      return Reply::KEEP_REST;
    case QuestionCommand::CANCEL:
      return Reply::CANCEL;
    case QuestionCommand::FORM:
    case QuestionCommand::HELP:
      break;
  }
  return Reply::ACCEPT;
}

constexpr std::uint16_t TEXT_ATTR = colour::YELLOW_ON_BLUE;
constexpr int TEXT_COL = 6;  // prompts, option labels and their continuation lines

win_spec question_window() {
  return win_spec{.rows = QUESTION_ROWS,
                  .cols = QUESTION_COLS,
                  .top = 4,
                  .left = 1,
                  .attr = colour::WHITE_ON_BLUE,
                  .frame_attr = colour::CYAN_ON_RED};
}

// Texts are cut at the window's right edge from the column they start at, so
// a long line never runs on into the row below.
std::string fitted(std::string_view text, int col) {
  return std::string(text.substr(0, static_cast<std::size_t>(QUESTION_COLS - col)));
}

// An amount is read back under its field, in two rows between the field's
// frame and the buttons', centred as the heading is: the words of the text
// as it stands, or what is wrong with it above what an amount looks like.
// They stay blank until the amount is changed or refused.
constexpr int READING_ROW = 11;
constexpr std::size_t READING_COLS = 70;

void show_amount_reading(int win, const char* typed) {
  const std::array<std::string, 2> rows = amount_reading_rows(read_amount(typed), READING_COLS);
  for (int r = 0; r < 2; ++r) {
    const std::string& row = rows[static_cast<std::size_t>(r)];
    win_repc_at(win, READING_ROW + r, 1, ' ' | colour::WHITE_ON_BLUE, QUESTION_COLS - 2,
                NO_REFRESH);
    win_print_at(win, READING_ROW + r, heading_col(row), row, colour::WHITE_ON_BLUE, NO_REFRESH);
  }
}

void read_back_amount(form_spec* f, int i) {
  show_amount_reading(f->win,
                      std::get<text_field*>(f->entries[static_cast<std::size_t>(i)].field)->buf);
}

// A question's window and form, with Continue and Cancel as its last entries.
class QuestionForm {
 public:
  explicit QuestionForm(std::string_view title) : title_(title), box_(question_window()) {
    form_.exit_key = key::CTRL_2;
    form_.ends_on = question_key;
  }

  int win() const { return box_.win(); }
  // Where the user is: the question's place on the path, in the top right
  // corner, above every dialog's texts.
  void progress(const Asking& asking) {
    const std::string text = "Question " + std::to_string(asking.answered + 1);
    win_print_at(win(), 0, QUESTION_COLS - 1 - static_cast<int>(text.size()), text, TEXT_ATTR,
                 NO_REFRESH);
  }
  void heading(int row) { win_puts_at(win(), row, heading_col(title_), title_, NO_REFRESH); }
  void text(int row, std::string_view line) {
    win_print_at(win(), row, TEXT_COL, fitted(line, TEXT_COL), TEXT_ATTR, NO_REFRESH);
  }
  void add(std::int16_t kind, choice_field* field) { form_.entries[entries_++] = {kind, field}; }
  void add(text_field* field) { form_.entries[entries_++] = {FORM_TEXT, field}; }

  // Adds the two buttons and opens the form under the legend of its keys;
  // false when it cannot be shown.
  bool open(int button_row, const QuestionKeys& keys) {
    continue_ = choice_at(&go_on_, "Continue", TEXT_ATTR, button_row, 20);
    cancel_ = choice_at(&cancel_value_, "Cancel", TEXT_ATTR, button_row, 45);
    add(FORM_BUTTON_DEFAULT, &continue_);
    add(FORM_BUTTON, &cancel_);
    form_.entries[entries_] = {FORM_END, {}};
    if (win() == -1) return false;
    keys.show_legend();
    return box_.open(form_);
  }
  // One run of the form: accepted, cancelled (Ctrl-2, Escape or Cancel), or
  // ended by PgUp or F10. PgUp at the first question only rings the bell.
  // Every way of leaving asks before answers already given are thrown away.
  Reply run(const Asking& asking) {
    for (;;) {
      const int result = box_.run();
      if (result == -1 && tk_error != TK_ERR_EXIT_KEY) return Reply::CANCEL;  // it could not run
      if (action_for(QUESTION_KEYS, result) == QuestionCommand::HELP) {
        back_in_sight();
        show_question_help(asking.help);
        continue;
      }
      const Reply reply = reply_of(result);
      if (reply == Reply::BACK && asking.first) {
        kit_beep();
        continue;
      }
      if (reply == Reply::CANCEL && asking.answered > 0) {
        back_in_sight();
        if (!ask_yes_no_box("Discard the answers given so far?", false)) continue;
      }
      return reply;
    }
  }

 private:
  // A run of the form hides its window when it ends; the boxes that a run
  // leads to belong over the question, so it comes back beneath them.
  void back_in_sight() { win_show(win(), SHOW); }

  // Enter ends the form with 0 whichever button it is on; the exit key
  // (Ctrl-2) with -1.
  Reply reply_of(int result) {
    if (result == -1) return Reply::CANCEL;
    if (result == 0) return std::exchange(cancel_value_, 0) == 1 ? Reply::CANCEL : Reply::ACCEPT;
    return reply_for(action_for(QUESTION_KEYS, result).value_or(QuestionCommand::FORM));
  }

  std::string_view title_;
  FormWindow box_;
  form_spec form_{};
  int entries_ = 0;
  std::uint8_t go_on_ = 0;
  std::uint8_t cancel_value_ = 0;
  choice_field continue_{};
  choice_field cancel_{};
};

}  // namespace

Reply QuestionDialogs::ask_text(const Asking& asking, std::string_view prompt, char* buf, int maxlen,
                                bool amount) {
  QuestionForm form(title_);
  if (form.win() == -1) return Reply::CANCEL;
  form.progress(asking);
  form.heading(4);
  const std::string label = fitted(prompt, 16);
  text_field field{.buf = buf,
                   .label = label.c_str(),
                   .label_attr = TEXT_ATTR,
                   .edit_attr = colour::WHITE_ON_RED,
                   .row = 7,
                   .col = 16,
                   .edit_row = 9,
                   .edit_col = 16,
                   .maxlen = static_cast<std::int16_t>(maxlen),
                   .width = 40,
                   .box = FRAME_DOUBLE,
                   .cursor_at_end = 1,
                   .on_edit = amount ? read_back_amount : nullptr};
  form.add(&field);
  if (!form.open(14, TEXT_ANSWER)) return Reply::CANCEL;
  kit_curs_set(CURSOR_NORMAL);
  Reply reply = form.run(asking);
  // A refused amount stays for mending, with what is wrong with it under it;
  // Back leaves it as it stands.
  while ((reply == Reply::ACCEPT || reply == Reply::KEEP_REST) && amount) {
    const std::optional<std::string> figure = typed_amount(buf);
    if (figure) {
      figure->copy(buf, figure->size());
      buf[figure->size()] = '\0';
      break;
    }
    show_amount_reading(form.win(), buf);
    win_refresh(form.win());
    reply = form.run(asking);
  }
  kit_curs_set(CURSOR_HIDDEN);
  return reply;
}

Reply QuestionDialogs::ask_choice(const Asking& asking, std::string_view prompt,
                                  std::span<const ChoiceOption> options, int& chosen) {
  const ChoiceLayout layout = choice_layout(options);
  if (options.empty() || options.size() > CHOICE_OPTIONS || !layout.fits()) {
    show_message("This question does not fit its dialog;", "the questionnaire needs mending.");
    return Reply::CANCEL;
  }
  QuestionForm form(title_);
  if (form.win() == -1) return Reply::CANCEL;
  form.progress(asking);
  form.heading(1);
  form.text(3, prompt);

  std::array<std::uint8_t, CHOICE_OPTIONS> value{};
  std::array<std::string, CHOICE_OPTIONS> label;
  std::array<choice_field, CHOICE_OPTIONS> field;
  for (std::size_t j = 0; j < options.size(); ++j) {
    const ChoiceOption& option = options[j];
    const int row = layout.option_row[j];
    for (int k = 0; k < option.continuation_count; ++k) form.text(row + 1 + k, option.continuation[k]);
    label[j] = fitted(option.text, TEXT_COL);
    field[j] = choice_at(&value[j], label[j].c_str(), TEXT_ATTR, row, 3, 20);
    form.add(static_cast<int>(j) == chosen ? FORM_RADIO_ON : FORM_RADIO, &field[j]);
  }
  if (!form.open(layout.button_row, CHOICE)) return Reply::CANCEL;
  const Reply reply = form.run(asking);
  const auto picked = std::find(value.begin(), value.begin() + options.size(), 1);
  chosen = picked == value.begin() + options.size() ? 0 : static_cast<int>(picked - value.begin());
  return reply;
}

Reply QuestionDialogs::ask_yes_no(const Asking& asking, std::string_view prompt, bool& yes) {
  QuestionForm form(title_);
  if (form.win() == -1) return Reply::CANCEL;
  form.progress(asking);
  form.heading(1);
  form.text(4, prompt);
  std::uint8_t yes_value = 0;
  std::uint8_t no_value = 0;
  choice_field yes_field = choice_at(&yes_value, "Yes", TEXT_ATTR, 6, 3, 10);
  choice_field no_field = choice_at(&no_value, "No", TEXT_ATTR, 8, 3, 10);
  form.add(yes ? FORM_RADIO_ON : FORM_RADIO, &yes_field);
  form.add(yes ? FORM_RADIO : FORM_RADIO_ON, &no_field);
  if (!form.open(14, YES_NO)) return Reply::CANCEL;
  const Reply reply = form.run(asking);
  yes = yes_value == 1;
  return reply;
}
