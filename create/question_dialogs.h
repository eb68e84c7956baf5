// The question dialogs of the interview: forms in an 18 by 76 window at row
// 4, column 1, headed by the chosen document's title. Their exit key is 0, so
// Ctrl-2, like Escape, cancels a question.
#pragma once

#include <span>
#include <string_view>

#include "engine/interview.h"
#include "engine/question_layout.h"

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
