/*
 * Checks decoding on hand-built argument vectors, then encoding, and last a round trip in which
 * the encoded text is the program's single argument.
 */
#include "program_screen/subtitle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Subtitle, ComesFromExactlyOneArgument) {
  struct Case {
    std::vector<std::string> args;
    const char* subtitle;
  };
  const Case cases[] = {
      {{"pre_qlo", "Sales@Contract"}, "Sales Contract"},
      {{"pre_qlo", "@@a@"}, "  a "},
      {{"pre_qlo", ""}, ""},
      {{"pre_qlo"}, ""},
      {{"pre_qlo", "Sales", "Contract"}, ""},
  };
  for (const auto& c : cases) {
    std::vector<char*> argv;
    // The cases are const and argv wants writable pointers, so they point into this copy, which
    // must outlive the call.
    auto args = c.args;
    for (auto& a : args) argv.push_back(a.data());
    // The vector ends in a null as main's argv does, but argc does not count it.
    argv.push_back(nullptr);
    EXPECT_EQ(subtitle_argument(static_cast<int>(args.size()), argv.data()), c.subtitle)
        << args.size() << " arguments";
  }
}

TEST(Subtitle, EncodedSubtitleTravelsAsOneArgumentAndComesBack) {
  EXPECT_EQ(encode_subtitle(""), "");
  EXPECT_EQ(encode_subtitle("Last Will  and Testament"), "Last@Will@@and@Testament");

  std::string encoded = encode_subtitle("Lease of a Flat");
  std::string program = "rev_qlo";
  char* argv[] = {program.data(), encoded.data(), nullptr};
  EXPECT_EQ(subtitle_argument(2, argv), "Lease of a Flat");
}

}  // namespace
