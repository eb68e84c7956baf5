#include "toolkit/typed_stand_in.h"

#include <gtest/gtest.h>

#include "charset/cp437.h"

TEST(TypedStandIn, PlainTextForWhatCodePage437Lacks) {
  struct Case {
    char32_t c;
    std::string_view text;
  };
  const Case cases[] = {
      {U'€', "EUR"}, {U'‘', "'"},  {U'’', "'"},   {U'“', "\""}, {U'”', "\""}, {U'„', "\""},
      {U'–', "-"},   {U'—', "-"},  {U'…', "..."}, {U'Š', "S"},  {U'ł', "l"},  {U'Œ', "OE"},
      {U'ã', "a"},   {U'Ø', "O"},  {U'™', "(TM)"},
      // Nothing plain stands for these: the key is refused.
      {U'☃', ""},    {U'中', ""},  {U'§', ""},
  };
  for (const Case& c : cases) EXPECT_EQ(typed_stand_in(c.c), c.text) << static_cast<long>(c.c);
}

// A stand-in is for a character the screen cannot take as typed; every
// other one keeps its own code.
TEST(TypedStandIn, NeverForACharacterCodePage437Holds) {
  for (int code = 128; code < 256; ++code) {
    EXPECT_EQ(typed_stand_in(CP437_TO_UNICODE[static_cast<std::size_t>(code)]), "") << code;
  }
}
