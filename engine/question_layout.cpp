// Where the choice dialog puts its options and buttons, and the heading's
// column: the geometry of the question dialogs, apart from any drawing.
#include <algorithm>

#include "engine/question_layout.h"

ChoiceLayout choice_layout(std::span<const ChoiceOption> options) {
  ChoiceLayout layout;
  const std::size_t shown = std::min(options.size(), layout.option_row.size());
  int lines_above = 0;
  for (std::size_t j = 0; j < shown; ++j) {
    layout.option_row[j] = 2 * static_cast<int>(j) + lines_above + 5;
    lines_above += options[j].continuation_count;
  }
  layout.button_row = 2 * static_cast<int>(shown) + lines_above + 6;
  return layout;
}

int heading_col(std::string_view title) { return 36 - static_cast<int>(title.size()) / 2; }
