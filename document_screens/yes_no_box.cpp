// The box is a form of two radio buttons; its window is deleted with the
// form, so the composition repaints what lay beneath.
#include "document_screens/yes_no_box.h"

#include <algorithm>
#include <string>
#include <vector>

#include "document_screens/dialog_box.h"
#include "program_screen/colours.h"
#include "toolkit/form.h"
#include "toolkit/form_window.h"
#include "toolkit/output.h"
#include "toolkit/window.h"

namespace {

// Each way of asking ends in two_buttons, which builds a two-entry radio form on the given
// FormWindow, runs it and turns the outcome into true, false or no answer. The yes-or-no callers
// fold no answer into false. The run_ functions show the legend of their keys first, on a window
// the caller supplies; ask_yes_no_box makes its own window and writes the question there before
// the buttons run.
constexpr std::uint16_t BOX_TEXT_ATTR = colour::WHITE_ON_RED;
constexpr std::int16_t YES_NO_GROUP = 112;
constexpr int BOX_COLS = 50;

void put_centred(int win, int row, std::string_view text) {
  // Cutting to 48 characters keeps the start column at 1 or more; a text of 27 starts at column
  // (50 - 27) / 2 = 11.
  text = text.substr(0, BOX_COLS - 2);
  win_print_at(win, row, (BOX_COLS - static_cast<int>(text.size())) / 2, std::string(text),
               BOX_TEXT_ATTR, REFRESH);
}

std::optional<bool> two_buttons(FormWindow& box, int first_row, int col, const char* first,
                                const char* second, bool first_chosen) {
  std::uint8_t yes = 0;
  std::uint8_t no = 0;
  choice_field yes_field = choice_at(&yes, first, BOX_TEXT_ATTR, first_row, col, YES_NO_GROUP);
  choice_field no_field = choice_at(&no, second, BOX_TEXT_ATTR, first_row + 2, col, YES_NO_GROUP);
  // The entries point at the local fields, and those at yes and no, so the form has to finish
  // running before this function returns.
  form_spec form{
      .entries = {{{first_chosen ? FORM_RADIO_ON : FORM_RADIO, &yes_field},
                   {first_chosen ? FORM_RADIO : FORM_RADIO_ON, &no_field},
                   {FORM_END, {}}}},
      .exit_key = static_cast<std::int16_t>(key_of(BOX_BUTTON_KEYS, FormCommand::LEAVE))};
  if (!box.open(form) || box.run() == -1) return std::nullopt;
  return yes == 1;
}

bool yes_no_buttons(FormWindow& box, int yes_row, int col, bool yes_chosen) {
  return two_buttons(box, yes_row, col, "Yes", "No", yes_chosen).value_or(false);
}

}  // namespace

std::optional<bool> run_two_buttons(FormWindow& box, const FormKeys& keys, int first_row, int col,
                                    const char* first, const char* second, bool first_chosen) {
  keys.show_legend();
  return two_buttons(box, first_row, col, first, second, first_chosen);
}

bool run_yes_no_buttons(FormWindow& box, const FormKeys& keys, int yes_row, int col,
                        bool yes_chosen) {
  keys.show_legend();
  return yes_no_buttons(box, yes_row, col, yes_chosen);
}

bool ask_yes_no_box(std::string_view question, bool yes_chosen) {
  std::vector<std::string_view> lines;
  // The test is <= so that an empty question still gives one empty line. Without the min, a last
  // line would set end to npos, and end + 1 would wrap to 0 and start over.
  for (std::size_t at = 0; at <= question.size();) {
    const std::size_t end = std::min(question.find('\n', at), question.size());
    lines.push_back(question.substr(at, end - at));
    at = end + 1;
  }
  // Each line past the first moves the buttons and the hint down one row: with two lines, Yes is
  // on row 4, No on row 6 and the hint on row 8.
  const int more = static_cast<int>(lines.size()) - 1;
  FormWindow box(dialog_box_spec(static_cast<std::int16_t>(9 + more), 8, colour::GREY_ON_BLACK));
  // A box that could not be made counts as No.
  if (box.win() == -1) return false;
  for (std::size_t i = 0; i < lines.size(); ++i)
    put_centred(box.win(), 1 + static_cast<int>(i), lines[i]);
  put_centred(box.win(), 7 + more, "Enter answers, Escape is No");
  return yes_no_buttons(box, 3 + more, 20, yes_chosen);
}
