// Classifying questionnaire lines, in the order the rules are tried.
#include "engine/interview_lines.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

bool starts_with(std::string_view line, std::string_view prefix) { return line.starts_with(prefix); }

// A second c anywhere in the line, even inside the prompt, makes this false.
bool only_first_is(std::string_view line, char c) {
  return !line.empty() && line[0] == c && line.find(c, 1) == std::string_view::npos;
}

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

constexpr std::size_t OPTION_TEXT_CHARS = 79;

}  // namespace

// The order decides. "#if 10" and "#endif" hold one '#' and letters, so they would pass for yes/no
// questions if they were not tested first.
LineKind classify_line(std::string_view line) {
  if (starts_with(line, "?")) return LineKind::HELP;
  if (starts_with(line, "#if")) return LineKind::CONDITION;
  if (starts_with(line, "#endif")) return LineKind::END_CONDITION;
  if (only_first_is(line, '@')) return LineKind::TEXT_QUESTION;
  if (only_first_is(line, '!')) return LineKind::AMOUNT_QUESTION;
  // The first character does not matter here, so a line such as "#3/@" is a choice question and
  // not a part choice.
  if (line.size() > 1 && line.find('@', 1) != std::string_view::npos)
    return LineKind::CHOICE_QUESTION;
  if (only_first_is(line, '#')) {
    // "#10 Pets?" asks, while "#10" alone has no letter and simply switches the part on.
    return std::any_of(line.begin(), line.end(), is_letter) ? LineKind::YES_NO_QUESTION
                                                            : LineKind::PART_SWITCH;
  }
  if (line.size() > 1 && line.find('#', 1) != std::string_view::npos) {
    return LineKind::PART_CHOICE_QUESTION;
  }
  return LineKind::NONE;
}

std::string_view help_line_text(std::string_view line) {
  // Both min calls guard the ends: an empty line has no '?' to remove, and a line of blanks gives
  // npos, which becomes an empty text.
  line.remove_prefix(std::min<std::size_t>(1, line.size()));
  return line.substr(std::min(line.find_first_not_of(' '), line.size()));
}

std::string question_key(std::string_view line) {
  switch (classify_line(line)) {
    case LineKind::TEXT_QUESTION:
    case LineKind::CHOICE_QUESTION:  // whatever its first character
      // Reading stops at the first character that is no digit, so "@4/@/@ Who signs?" gives "@4".
      return '@' + std::to_string(read_number(line.substr(1)));
    case LineKind::AMOUNT_QUESTION:
      return '!' + std::to_string(read_number(line.substr(1)));
    case LineKind::YES_NO_QUESTION:
      return '#' + std::to_string(read_number(line.substr(1)));
    case LineKind::PART_CHOICE_QUESTION:
      return std::string(line.substr(0, line.find(' ')));
    default: return {};
  }
}

std::int32_t read_number(std::string_view text, char marker) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == marker)) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  std::int64_t value = 0;
  constexpr std::int64_t LIMIT = std::numeric_limits<std::int32_t>::max();
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    // Capping at LIMIT + 1 on every digit keeps the product within 64 bits however long the number
    // is. The extra 1 lets -2147483648 through, and the clamp below brings the positive case down
    // to 2147483647.
    value = std::min(value * 10 + (text[i] - '0'), LIMIT + 1);
  }
  if (negative) value = -value;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, -LIMIT - 1, LIMIT));
}

std::string_view prompt_of(std::string_view line) {
  const auto first = std::find_if(line.begin(), line.end(), is_letter);
  return line.substr(static_cast<std::size_t>(first - line.begin()));
}

int OptionWord::count() const {
  // An empty word still counts as one option.
  return 1 + static_cast<int>(std::count(word_.begin(), word_.end(), '/'));
}

// For "#3/#4/#5", piece(1) drops "#3/" and cuts at the next slash, giving "#4". An index past the
// last piece gives an empty view.
std::string_view OptionWord::piece(int j) const {
  std::string_view rest = word_;
  for (; j > 0; --j) {
    const auto slash = rest.find('/');
    if (slash == std::string_view::npos) return {};
    rest.remove_prefix(slash + 1);
  }
  return rest.substr(0, rest.find('/'));
}

std::string_view option_text(std::string_view line) {
  const auto first = line.find_first_not_of(' ');
  // Needed before substr, which throws when the start lies past the end.
  if (first == std::string_view::npos) return {};
  return line.substr(first, OPTION_TEXT_CHARS);
}
