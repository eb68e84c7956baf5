// The geometry of the question dialogs, apart from any drawing: the package
// check measures a questionnaire's choices by it as the dialogs draw them.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/interview.h"

inline constexpr int QUESTION_ROWS = 18;
inline constexpr int QUESTION_COLS = 76;

// Where a choice dialog puts its options and its two buttons.
struct ChoiceLayout {
  std::array<int, CHOICE_OPTIONS> option_row{};
  int button_row = 0;
  // The button labels must stand inside the window (their frames' lower
  // edge may fall on the window's edge).
  bool fits() const { return button_row < QUESTION_ROWS; }
};

// Option j at row 2j + 5 plus the continuation lines above it; the buttons
// one row below the last option's lines and a spare row.
ChoiceLayout choice_layout(std::span<const ChoiceOption> options);

// The heading is centred on column 36.
int heading_col(std::string_view title);
