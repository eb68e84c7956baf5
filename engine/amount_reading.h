// An amount read back while it is typed: its words, or why the text is not
// (yet) an amount, so that a slipped digit is seen before the answer is given.
#pragma once

#include <array>
#include <string>
#include <string_view>

// What a typed amount looks like, for a text that is not one.
inline constexpr std::string_view AMOUNT_EXAMPLE = "Type an amount such as 1,250.00";

struct AmountReading {
  bool amount = false;  // the check takes the text
  // The words with " Dollars" ("twelve & 50/100 Dollars"), the reason the
  // text is not an amount, or nothing for a text without a figure.
  std::string text;
};

// The text is read as it would be kept: blanks and a leading "$" are no fault.
AmountReading read_amount(std::string_view typed);

// The reading in at most two rows of width characters: the words wrapped at
// blanks, or the reason above AMOUNT_EXAMPLE. Every amount's words fit two
// rows of 70.
std::array<std::string, 2> amount_reading_rows(const AmountReading& reading, std::size_t width);
