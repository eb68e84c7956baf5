// The questionnaire's line syntax: the kind of a line, the numbers and the
// prompt it carries, and the options a choice's first word announces.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

enum class LineKind {
  condition,             // "#if N"
  end_condition,         // "#endif"
  text_question,         // "@n prompt"
  amount_question,       // "!n prompt"
  choice_question,       // "@n/@/@ prompt" and its option lines
  yes_no_question,       // "#n prompt"
  part_switch,           // "#n" without a letter
  part_choice_question,  // "#3/#4/#5 prompt" and its option lines
  none,                  // skipped
};

LineKind classify_line(std::string_view line);

// The key that names a question line's responses: its marker and number
// ("@12", "!12", "#7"), the number read as read_number reads it, or for a
// part choice question its first word as it stands. Empty for a line that
// asks nothing.
std::string question_key(std::string_view line);

// Blanks and tabs (and `marker`, when given) skipped, an optional sign, then
// decimal digits; no digits give 0. Saturates at the 32-bit limits.
std::int32_t read_number(std::string_view text, char marker = ' ');

// The line from its first ASCII letter on; empty when it holds none.
std::string_view prompt_of(std::string_view line);

// The first word (up to the first blank) split at '/'; piece(j) is option
// j's piece. A choice announces count() options.
class OptionWord {
 public:
  explicit OptionWord(std::string_view line) : word_(line.substr(0, line.find(' '))) {}
  int count() const;
  std::string_view piece(int j) const;

 private:
  std::string_view word_;
};

// An option line's text: leading blanks removed, at most 79 characters.
std::string_view option_text(std::string_view line);
