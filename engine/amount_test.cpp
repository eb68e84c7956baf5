// The amount check, the typed text as a number, and the amount in words.
#include "engine/amount.h"

#include <gtest/gtest.h>

#include "storage/test_dir.h"

#include <array>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

TEST(AmountAcceptable, DollarsInGroupsOfThreeTwoDigitCentsAndNoMoreThanTheWordsCanSay) {
  struct Case {
    const char* text;
    bool ok;
  };
  const Case cases[] = {
      {"", true},
      {"1,250", true},
      {"1250.00", true},
      {"1,250.50", true},
      {".05", true},
      {"0.00", true},
      {"12,500,000", true},
      {"999,999,999,999.99", true},
      {"1,2,3", false},
      {"12,00.00", false},
      {",,,", false},
      {",250", false},
      {"1250,000", false},
      {"1,2500", false},
      {"12.,5", false},
      {"12.5", false},
      {"12.500", false},
      {"1.250.00", false},
      {"$1250", false},
      {"-5", false},
      {"12 50", false},
      {".", false},
      {"12.", false},
      {"1,000,000,000,000.00", false},
      {"99999999999999999999999.00", false},
  };
  for (const Case& c : cases) EXPECT_EQ(amount_acceptable(c.text), c.ok) << '"' << c.text << '"';
}

// What people type around a figure is dropped, and only that: the rest
// meets the same rules as a bare amount.
TEST(TypedAmount, BlanksAroundAndALeadingDollarSignAreDropped) {
  struct Case {
    std::string_view typed;
    std::optional<std::string> kept;
  };
  const Case cases[] = {
      {"1,250.00", "1,250.00"},
      {"$1,250.00", "1,250.00"},
      {"  $ 1,250.00  ", "1,250.00"},
      {" 40 ", "40"},
      {"", ""},
      {"$12,50", std::nullopt},
      {"1 250", std::nullopt},
      {"$$5", std::nullopt},
      {"5$", std::nullopt},
      {"USD 5", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(typed_amount(c.typed), c.kept) << '"' << c.typed << '"';
}

TEST(AmountValue, KeepsDigitsAndPeriodsThenReadsTheLeadingNumber) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {
      {"1,250.00", 1250.0}, {"1,2,3", 123.0}, {"12.,5", 12.5}, {"", 0.0},
      {"no digits", 0.0},   {".", 0.0},       {"1.2.3", 1.2},  {"$7,000,000.01", 7000000.01},
      {".75", 0.75},        {"5.", 5.0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(amount_value(c.text), c.value) << c.text;
  EXPECT_TRUE(std::isinf(amount_value(std::string(400, '9'))));
}

// Switches LC_NUMERIC to a locale whose decimal point is a comma for the
// life of the object. Machines seldom have one generated, so it is compiled
// from the system's locale sources into a scratch directory when missing.
class CommaLocale {
 public:
  CommaLocale() {
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    saved_ = old ? old : "C";
    if (std::setlocale(LC_NUMERIC, NAME) != nullptr) return;
    const std::string command = "localedef -i de_DE -f UTF-8 '" + dir_.path(NAME) + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return;  // localedef warns but works; it fails only without sources
    ::setenv("LOCPATH", dir_.root().c_str(), 1);
    std::setlocale(LC_NUMERIC, NAME);
  }
  ~CommaLocale() {
    std::setlocale(LC_NUMERIC, saved_.c_str());
    ::unsetenv("LOCPATH");
  }
  bool active() const { return *std::localeconv()->decimal_point == ','; }

 private:
  static constexpr const char* NAME = "de_DE.UTF-8";
  TestDir dir_;
  std::string saved_;
};

TEST(AmountValue, ReadsAPeriodInAnyLocale) {
  // The programs switch to the user's locale for the terminal; a decimal
  // comma there must not change how amounts are read.
  const CommaLocale comma;
  ASSERT_TRUE(comma.active()) << "no locale with a decimal comma could be set (the Debian package locales has the sources)";
  EXPECT_DOUBLE_EQ(amount_value("1250.50"), 1250.5);
}

TEST(AmountInWords, TheWordTable) {
  struct Case {
    double amount;
    const char* words;
  };
  const Case cases[] = {
      {1250.50, " one thousand two hundred fifty & 50/100"},
      {0.75, " zero & 75/100"},
      {0, " zero & no/100"},
      {0.5, " zero & 50/100"},
      {21, " twenty one & no/100"},
      {114, " one hundred fourteen & no/100"},
      {414, " four hundred fourteen & no/100"},
      {14500, " fourteen thousand five hundred & no/100"},
      {19019, " nineteen thousand nineteen & no/100"},
      {1000000, " one million & no/100"},
      {7000000.01, " seven million & 1/100"},
      {999999999999.99,
       " nine hundred ninety nine billion nine hundred ninety nine million nine hundred ninety"
       " nine thousand nine hundred ninety nine & 99/100"},
      {10, " ten & no/100"},
      {11, " eleven & no/100"},
      {12, " twelve & no/100"},
      {13, " thirteen & no/100"},
      {14, " fourteen & no/100"},
      {15, " fifteen & no/100"},
      {16, " sixteen & no/100"},
      {17, " seventeen & no/100"},
      {18, " eighteen & no/100"},
      {19, " nineteen & no/100"},
      {20, " twenty & no/100"},
      {90, " ninety & no/100"},
      {100, " one hundred & no/100"},
      {305, " three hundred five & no/100"},
      {1001000001, " one billion one million one & no/100"},
      {2000017, " two million seventeen & no/100"},
      {0.29, " zero & 29/100"},
      {1.999, " one & 100/100"},  // the cents are not carried into the dollars
      {12.5, " twelve & 50/100"},
  };
  for (const Case& c : cases) {
    std::array<char, AMOUNT_WORDS_BUFFER> out{};
    EXPECT_EQ(amount_in_words(c.amount, out.data()), 1) << c.amount;
    EXPECT_STREQ(out.data(), c.words) << c.amount;
  }
}

TEST(AmountInWords, RefusesOutOfRange) {
  for (double amount : std::array{1000000000000.0, 999999999999.999, -0.01, -1.0,
                                   std::nan(""), HUGE_VAL}) {
    std::array<char, AMOUNT_WORDS_BUFFER> out{};
    out[0] = 'x';
    EXPECT_EQ(amount_in_words(amount, out.data()), 0) << amount;
    EXPECT_STREQ(out.data(), "") << amount;
  }
}

}  // namespace
