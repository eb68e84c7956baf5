// The reasons are tried in the order a person types: a wrong character first,
// then the period and the cents, then the commas, then the size, so that
// the reason named is the one the last key can have caused.
#include "engine/amount_reading.h"

#include <algorithm>

#include "engine/amount.h"

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

const char* reason_not_amount(std::string_view text) {
  if (!std::all_of(text.begin(), text.end(),
                   [](char c) { return is_digit(c) || c == ',' || c == '.'; }))
    return "An amount has only digits, commas and a period";
  const std::size_t dot = text.find('.');
  if (dot != std::string_view::npos) {
    const std::string_view cents = text.substr(dot + 1);
    if (cents.find('.') != std::string_view::npos)
      return "An amount has one period, before the cents";
    if (cents.size() != 2 || !std::all_of(cents.begin(), cents.end(), is_digit))
      return "The cents are two digits after the period";
  }
  if (text.substr(0, std::min(dot, text.size())).find(',') != std::string_view::npos &&
      amount_value(text) <= AMOUNT_MAX)
    return "A comma comes before each group of three digits";
  return "The largest amount is 999,999,999,999.99";
}

// Greedy wrap at blanks; a word longer than the row is cut.
std::array<std::string, 2> wrapped(std::string_view text, std::size_t width) {
  std::array<std::string, 2> rows;
  for (std::string& row : rows) {
    if (text.size() <= width) {
      row = text;
      break;
    }
    std::size_t cut = text.rfind(' ', width);
    if (cut == std::string_view::npos || cut == 0) cut = width;
    row = text.substr(0, cut);
    text = text.substr(std::min(text.size(), cut + (text[cut] == ' ' ? 1 : 0)));
  }
  return rows;
}

}  // namespace

AmountReading read_amount(std::string_view typed) {
  const std::string_view figure = amount_figure(typed);
  if (figure.empty()) return {.amount = true, .text = {}};
  if (!amount_acceptable(figure)) return {.amount = false, .text = reason_not_amount(figure)};
  std::array<char, AMOUNT_WORDS_BUFFER> words{};
  amount_in_words(amount_value(figure), words.data());
  // The words start with a blank.
  return {.amount = true, .text = std::string(words.data() + 1) + " Dollars"};
}

std::array<std::string, 2> amount_reading_rows(const AmountReading& reading, std::size_t width) {
  if (reading.amount) return wrapped(reading.text, width);
  return {std::string(reading.text.substr(0, width)), std::string(AMOUNT_EXAMPLE.substr(0, width))};
}
