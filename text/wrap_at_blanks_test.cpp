#include "text/wrap_at_blanks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(WrapAtBlanks, CutsAtTheLastBlankWithinTheWidthAndDropsTheBlanksThere) {
  struct Case {
    std::string_view text;
    std::size_t width;
    std::vector<std::string_view> rows;
  };
  for (const Case& c : {
           Case{"", 10, {""}},
           Case{"fits exactly", 12, {"fits exactly"}},
           Case{"one two three", 7, {"one two", "three"}},
           // The blank just past the width still ends the row.
           Case{"one two three", 3, {"one", "two", "thr", "ee"}},
           Case{"one    two", 3, {"one", "two"}},
           Case{"unbroken", 3, {"unb", "rok", "en"}},
           // A leading blank is no place to cut: the row would stay empty.
           Case{" abcdef", 3, {" ab", "cde", "f"}},
       }) {
    EXPECT_EQ(wrap_at_blanks(c.text, c.width), c.rows) << '"' << c.text << "\" in " << c.width;
  }
}

}  // namespace
