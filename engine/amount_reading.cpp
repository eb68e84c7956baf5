// The reading of a typed amount: its words, or the reason for its first
// fault in the words of the user who must mend it.
#include "engine/amount_reading.h"

#include <vector>

#include "engine/amount.h"
#include "text/wrap_at_blanks.h"

namespace {

std::string_view reason(AmountFault fault) {
  switch (fault) {
    case AmountFault::CHARACTER:
      return "An amount has only digits, commas and a period";
    case AmountFault::SECOND_PERIOD:
      return "An amount has one period, before the cents";
    case AmountFault::CENTS:
      return "The cents are two digits after the period";
    case AmountFault::COMMA:
      return "A comma comes before each group of three digits";
    case AmountFault::SIZE:
      return "The largest amount is 999,999,999,999.99";
  }
  return {};
}

}  // namespace

AmountReading read_amount(std::string_view typed) {
  const std::string_view figure = amount_figure(typed);
  if (figure.empty()) return {.amount = true, .text = {}};
  if (const auto fault = amount_fault(figure))
    return {.amount = false, .text = std::string(reason(*fault))};
  std::array<char, AMOUNT_WORDS_BUFFER> words{};
  amount_in_words(amount_value(figure), words.data());
  // The words start with a blank.
  return {.amount = true, .text = std::string(words.data() + 1) + " Dollars"};
}

std::array<std::string, 2> amount_reading_rows(const AmountReading& reading, std::size_t width) {
  if (reading.amount) {
    const std::vector<std::string_view> rows = wrap_at_blanks(reading.text, width);
    return {std::string(rows[0]), std::string(rows.size() > 1 ? rows[1] : std::string_view{})};
  }
  return {std::string(reading.text.substr(0, width)), std::string(AMOUNT_EXAMPLE.substr(0, width))};
}
