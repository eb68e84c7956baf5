// Reading back an amount as it is typed, key by key.
#include "engine/amount_reading.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Typed texts go through read_amount, and some of the readings on through amount_reading_rows, to
// be compared with wording written out in full. The reasons are repeated here as constants,
// because the function that holds them is local to its own source file; a change of wording there
// has to be made here too.
constexpr const char* CHARACTERS = "An amount has only digits, commas and a period";
constexpr const char* PERIODS = "An amount has one period, before the cents";
constexpr const char* CENTS = "The cents are two digits after the period";
constexpr const char* COMMAS = "A comma comes before each group of three digits";
constexpr const char* LARGEST = "The largest amount is 999,999,999,999.99";

TEST(ReadAmount, WordsForAnAmountAndTheReasonForEveryTextOnTheWayToOne) {
  struct Case {
    const char* typed;
    bool amount;
    const char* text;
  };
  // Where a text has several faults, the row pins which one is named: "12,5.0x" has a misplaced
  // comma and a letter, and the letter wins because characters are checked first. Likewise
  // "1,414.1." is told about its second period, not its cents.
  for (const Case& c : {
           // This text and the next leave an empty figure, which is accepted with no words at all,
           // not read as zero.
           Case{"", true, ""},
           Case{" $ ", true, ""},
           Case{" $1,250 ", true, "one thousand two hundred fifty & no/100 Dollars"},
           Case{"$$5", false, CHARACTERS},
           Case{"1 250", false, CHARACTERS},
           // 1,414.19 typed key by key.
           Case{"1", true, "one & no/100 Dollars"},
           Case{"1,", false, COMMAS},
           Case{"1,4", false, COMMAS},
           Case{"1,41", false, COMMAS},
           Case{"1,414", true, "one thousand four hundred fourteen & no/100 Dollars"},
           Case{"1,414.", false, CENTS},
           Case{"1,414.1", false, CENTS},
           Case{"1,414.19", true, "one thousand four hundred fourteen & 19/100 Dollars"},
           Case{"1,414.190", false, CENTS},
           Case{"1,414.1.", false, PERIODS},
           // A slipped key.
           Case{"1,4144", false, COMMAS},
           Case{"14,14", false, COMMAS},
           Case{"1414.19", true, "one thousand four hundred fourteen & 19/100 Dollars"},
           Case{"14a", false, CHARACTERS},
           Case{"-5", false, CHARACTERS},
           Case{"12,5.0x", false, CHARACTERS},
           Case{",", false, COMMAS},
           Case{".", false, CENTS},
           Case{".05", true, "zero & 5/100 Dollars"},
           Case{"1,000,000,000,000", false, LARGEST},
           Case{"9999999999999", false, LARGEST},
           Case{"99999999999999999999999.00", false, LARGEST},
       }) {
    const AmountReading reading = read_amount(c.typed);
    // The quotes in the failure message make blanks around the typed text visible.
    EXPECT_EQ(reading.amount, c.amount) << '"' << c.typed << '"';
    EXPECT_EQ(reading.text, c.text) << '"' << c.typed << '"';
  }
}

TEST(AmountReadingRows, TheLongestWordsWrapIntoTwoRowsAndAReasonStandsAboveTheExample) {
  const AmountReading longest = read_amount("999,999,999,999.99");
  const std::array<std::string, 2> rows = amount_reading_rows(longest, 70);
  // Both rows come to exactly 70 characters, so this also checks that a row may be filled to its
  // full width.
  EXPECT_EQ(rows[0], "nine hundred ninety nine billion nine hundred ninety nine million nine");
  EXPECT_EQ(rows[1], "hundred ninety nine thousand nine hundred ninety nine & 99/100 Dollars");
  // Only two rows are returned and further ones would be dropped silently; joining them with the
  // blank lost at the break proves that nothing is missing.
  EXPECT_EQ(rows[0] + " " + rows[1], longest.text);

  const std::array<std::string, 2> short_words = amount_reading_rows(read_amount("12.50"), 70);
  EXPECT_EQ(short_words[0], "twelve & 50/100 Dollars");
  // Words that fit one row leave the second empty.
  EXPECT_EQ(short_words[1], "");

  const std::array<std::string, 2> reason = amount_reading_rows(read_amount("12.5"), 70);
  EXPECT_EQ(reason[0], CENTS);
  EXPECT_EQ(reason[1], AMOUNT_EXAMPLE);

  // A row narrower than a word cuts the word rather than losing the rest.
  const std::array<std::string, 2> narrow =
      amount_reading_rows({.amount = true, .text = "seventeen & no/100"}, 6);
  // At width 6 the nine letters of "seventeen" break after "sevent". The remaining "een" takes "
  // &" for 5 characters, and "no/100" would need a third row, which is not returned.
  EXPECT_EQ(narrow[0], "sevent");
  EXPECT_EQ(narrow[1], "een &");
}

}  // namespace
