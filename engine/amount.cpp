// Amounts in figures and in words. Documents saved before the spelling of
// " fourteen" and " nineteen" was mended keep their text: a saved document is
// never assembled again from this table.
#include "engine/amount.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

namespace {

constexpr std::array<const char*, 10> UNITS = {"",      " one", " two",   " three", " four",
                                               " five", " six", " seven", " eight", " nine"};
constexpr std::array<const char*, 10> TEENS = {" ten",      " eleven",  " twelve",  " thirteen",
                                               " fourteen", " fifteen", " sixteen", " seventeen",
                                               " eighteen", " nineteen"};
constexpr std::array<const char*, 10> TENS = {"",       "",       " twenty",  " thirty", " forty",
                                              " fifty", " sixty", " seventy", " eighty", " ninety"};
constexpr std::array<const char*, 4> GROUP_NAMES = {" billion", " million", " thousand", ""};

// Appends to the caller's 256-byte buffer; the table's words never fill it.
class Words {
 public:
  explicit Words(char* out) : out_(out) { out_[0] = '\0'; }
  Words& operator+=(const char* word) {
    while (*word != '\0' && size_ < AMOUNT_WORDS_BUFFER - 1) out_[size_++] = *word++;
    out_[size_] = '\0';
    return *this;
  }

 private:
  char* out_;
  int size_ = 0;
};

void put_group(Words& words, int q) {
  const int h = q / 100;
  const int t = q / 10 % 10;
  const int u = q % 10;
  if (h != 0) (words += UNITS[h]) += " hundred";
  if (t == 1) {
    words += TEENS[u];
    return;
  }
  (words += TENS[t]) += UNITS[u];
}

}  // namespace

std::optional<AmountFault> amount_fault(std::string_view text) {
  const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
  if (!std::all_of(text.begin(), text.end(),
                   [&](char c) { return is_digit(c) || c == ',' || c == '.'; }))
    return AmountFault::CHARACTER;
  const std::size_t dot = std::min(text.find('.'), text.size());
  const std::string_view cents = text.substr(dot);
  if (cents.find('.', 1) != std::string_view::npos) return AmountFault::SECOND_PERIOD;
  if (!cents.empty() && (cents.size() != 3 || !is_digit(cents[1]) || !is_digit(cents[2])))
    return AmountFault::CENTS;
  // A figure too large for any amount is named so even when its commas are
  // out of place too: no placing of the commas would mend it.
  if (amount_value(text) > AMOUNT_MAX) return AmountFault::SIZE;
  const std::string_view dollars = text.substr(0, dot);
  const bool grouped = dollars.find(',') != std::string_view::npos;
  if (grouped && dollars.front() == ',') return AmountFault::COMMA;
  // Counted from the right: every fourth character a comma when there are
  // commas at all, and a digit everywhere else.
  for (std::size_t i = 0; i < dollars.size(); ++i) {
    const bool comma_place = grouped && (dollars.size() - i) % 4 == 0;
    if (comma_place != (dollars[i] == ',')) return AmountFault::COMMA;
  }
  return std::nullopt;
}

std::string_view amount_figure(std::string_view text) {
  const auto trimmed = [](std::string_view t) {
    const std::size_t first = t.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::string_view{};
    return t.substr(first, t.find_last_not_of(' ') - first + 1);
  };
  text = trimmed(text);
  return text.starts_with('$') ? trimmed(text.substr(1)) : text;
}

std::optional<std::string> typed_amount(std::string_view text) {
  const std::string_view figure = amount_figure(text);
  if (!amount_acceptable(figure)) return std::nullopt;
  return std::string(figure);
}

double amount_value(std::string_view text) {
  std::string kept;
  for (char c : text) {
    if ((c >= '0' && c <= '9') || c == '.') kept += c;
  }
  double value = 0.0;
  const std::errc ec =
      std::from_chars(kept.data(), kept.data() + kept.size(), value, std::chars_format::fixed).ec;
  if (ec == std::errc::result_out_of_range) return std::numeric_limits<double>::infinity();
  return ec == std::errc{} ? value : 0.0;
}

int amount_in_words(double amount, char* out) {
  Words words(out);
  if (amount > AMOUNT_MAX || !(amount >= 0.0)) return 0;
  const bool no_dollars = amount < 1.0;
  double divisor = 1000000000.0;
  for (const char* group : GROUP_NAMES) {
    const auto q = static_cast<std::int32_t>(amount / divisor);
    amount -= q * divisor;
    if (q != 0) {
      put_group(words, q);
      words += group;
    }
    divisor /= 1000.0;
  }
  if (no_dollars) words += " zero";
  // The half cent keeps floating-point error from losing a cent; the cents
  // are never carried into the dollars.
  const auto cents = static_cast<long>((amount + 0.005) * 100.0);
  if (cents == 0) {
    words += " & no/100";
  } else {
    std::array<char, 32> fraction{};
    std::snprintf(fraction.data(), fraction.size(), " & %ld/100", cents);
    words += fraction.data();
  }
  return 1;
}
