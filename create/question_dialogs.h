// The question dialogs of the interview: forms in an 18 by 76 window at row
// 4, column 1, headed by the chosen document's title. Their exit key is 0, so
// Ctrl-2 cancels a question and Escape does nothing.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "create/interview.h"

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

class QuestionDialogs : public InterviewDialogs {
 public:
  explicit QuestionDialogs(std::string_view title) : title_(title) {}

  Reply ask_text(const Asking& asking, std::string_view prompt, char* buf, int maxlen,
                 bool amount) override;
  Reply ask_choice(const Asking& asking, std::string_view prompt,
                   std::span<const ChoiceOption> options, int& chosen) override;
  Reply ask_yes_no(const Asking& asking, std::string_view prompt, bool& yes) override;

 private:
  std::string_view title_;
};
