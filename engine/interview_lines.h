// The questionnaire's line syntax: the kind of a line, the numbers and the
// prompt it carries, and the options a choice's first word announces.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

enum class LineKind {
  CONDITION,             // "#if N"
  END_CONDITION,         // "#endif"
  TEXT_QUESTION,         // "@n prompt"
  AMOUNT_QUESTION,       // "!n prompt"
  CHOICE_QUESTION,       // "@n/@/@ prompt" and its option lines
  YES_NO_QUESTION,       // "#n prompt"
  PART_SWITCH,           // "#n" without a letter
  PART_CHOICE_QUESTION,  // "#3/#4/#5 prompt" and its option lines
  HELP,                  // "? text": a line of help on the question above it
  NONE,                  // skipped
};

LineKind classify_line(std::string_view line);

// A help line's text: after its '?', from the first character that is not
// a blank.
std::string_view help_line_text(std::string_view line);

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

// Help on a question: the "?" lines straight after its lines (after its
// option and continuation lines for a choice), each a line of the help box.
// Older programs skip them, unless a line holds '@' or '#'.
inline constexpr int HELP_LINES = 10;
inline constexpr std::size_t HELP_WIDTH = 56;
// The help lines from `first` on, each without its '?' and the blanks after
// it, joined by '\n'; empty when line `first` is no help line. line(i) gives
// line i of `count`.
template <typename Lines>
std::string help_from(const Lines& line, int first, int count) {
  std::string help;
  for (int i = first; i < count && classify_line(line(i)) == LineKind::HELP; ++i) {
    if (!help.empty()) help += '\n';
    help += help_line_text(line(i));
  }
  return help;
}

// An option line's text: leading blanks removed, at most 79 characters.
std::string_view option_text(std::string_view line);
