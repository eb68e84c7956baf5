/*
 * Decodes one valid sequence of each length and a range of malformed ones, then tries utf8_length
 * at the edges of its lead byte ranges.
 */
#include "charset/utf8.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

struct Case {
  int input;
  int value;
};

TEST(Utf8, CompleteSequencesDecodeAndBrokenOnesAreRefused) {
  struct Utf8Case {
    std::string_view bytes;
    long c;
  };
  const Utf8Case cases[] = {
      {"A", 'A'},
      {"\xC3\xA9", 0xE9},
      {"\xE2\x96\x93", 0x2593},
      {"\xF0\x9F\x98\x80", 0x1F600},
      {"\xC0\x80", -1},              // overlong NUL
      {"\xE0\x80\xAF", -1},         // overlong '/'
      {"\xED\xA0\x80", -1},         // a surrogate
      {"\xF4\x90\x80\x80", -1},    // beyond U+10FFFF
      {"\xE2\x28\xA1", -1},         // a broken continuation
      {"\xC3", -1},                   // cut short
      {"\xA9", -1},                   // a continuation byte alone
      {"", -1},
  };
  for (auto [bytes, c] : cases) EXPECT_EQ(utf8_decode(bytes), c) << bytes.size();
  // C1 could only start an overlong form and F5 only a value beyond U+10FFFF, so both must give 0
  // although their neighbours C2 and F4 are valid.
  const Case lengths[] = {{0x41, 1}, {0xC2, 2}, {0xDF, 2}, {0xE0, 3}, {0xF4, 4},
                          {0x80, 0}, {0xC1, 0}, {0xF5, 0}, {0xFF, 0}};
  for (auto [lead, n] : lengths) EXPECT_EQ(utf8_length(static_cast<unsigned char>(lead)), n) << lead;
}

}  // namespace
