// Dollar amounts: the check of a typed amount and the amount in words.
#pragma once

#include <optional>
#include <string>
#include <string_view>

inline constexpr int AMOUNT_WORDS_BUFFER = 256;  // the longest result has 134 characters
inline constexpr double AMOUNT_MAX = 999999999999.99;

// What keeps a text from being an amount, in the order a person types one,
// so that the fault named is the one the last key can have caused.
enum class AmountFault {
  CHARACTER,      // anything but digits, commas and periods
  SECOND_PERIOD,  // a period among the cents
  CENTS,          // not two digits after the period
  COMMA,          // a comma out of its place
  SIZE,           // above AMOUNT_MAX
};

// Dollars, optionally with cents: digits, with or without a comma before
// each group of three counted from the right ("1,250" and "1250", never
// "12,50" or "1,2,3"), then nothing or a period and two digits; an amount
// the words can say (at most AMOUNT_MAX). The empty text is acceptable.
// The first fault of a text that is not such an amount, nullopt for one.
std::optional<AmountFault> amount_fault(std::string_view text);
inline bool amount_acceptable(std::string_view text) { return !amount_fault(text); }

// The figure of an amount as people type it: blanks around it and a leading
// "$" dropped (" $ 1,250.00" is "1,250.00").
std::string_view amount_figure(std::string_view text);

// An amount as people type it, as it is kept: its figure; nullopt when the
// figure is not acceptable.
std::optional<std::string> typed_amount(std::string_view text);

// The number of a typed amount: everything but digits and '.' dropped, then
// the longest leading decimal number (nothing gives 0). Read the same in any
// locale; a number too large for a double gives infinity, which
// amount_in_words refuses.
double amount_value(std::string_view text);

// Writes the words (each with a leading blank) into out, which holds 256
// bytes; no dollars are " zero". 1 on success; 0 and an empty string when the amount is below 0,
// above 999999999999.99 or not a number.
int amount_in_words(double amount, char* out);
