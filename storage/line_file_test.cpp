// The line-file loader's status, limits and packing, through real files.
#include "storage/line_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "storage/test_dir.h"

namespace {

// Copies the counted lines out, so tests compare contents instead of pointers into the table;
// slots past count may hold stale pointers from an earlier load.
std::vector<std::string> lines_of(const LineTable& t) {
  std::vector<std::string> out;
  for (int i = 0; i < t.count; ++i) out.emplace_back(t.line[i]);
  return out;
}

std::string repeat_lines(int n, std::string_view line, std::string_view end = "\r\n") {
  std::string s;
  for (int i = 0; i < n; ++i) (s += line) += end;
  return s;
}

// The name becomes part of the test's name, so it must be unique and keep to letters, digits and
// underscores.
struct LoadCase {
  const char* name;
  std::string bytes;
  int status;
  std::vector<std::string> lines;
};

class LoadLines : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadLines, GivesStatusAndLines) {
  TestDir dir;
  // The table holds its arrays inline, about 96 KB with 8-byte pointers, so it goes on the heap
  // rather than the stack.
  auto table = std::make_unique<LineTable>();
  EXPECT_EQ(load_lines(dir.write("f.txt", GetParam().bytes), *table, AUTHORED_FILE),
            GetParam().status);
  EXPECT_EQ(lines_of(*table), GetParam().lines);
}

// As long as LINE_READ_LIMIT: 254 characters fill one read and leave the newline to the next,
// which yields an empty line, while 253 and their newline fit together.
const std::string C254(254, 'x');

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadLines,
    ::testing::Values(LoadCase{"empty", "", 1, {}},
                      LoadCase{"crlf", "one\r\ntwo\r\n", 1, {"one", "two"}},
                      LoadCase{"bare_lf", "one\ntwo\n", 1, {"one", "two"}},
                      LoadCase{"last_line_without_newline", "one\r\ntwo", 1, {"one", "two"}},
                      LoadCase{"empty_lines_count", "\r\n\r\nx\r\n", 1, {"", "", "x"}},
                      LoadCase{"lone_cr_is_text", "a\rb\r\n", 1, {"a\rb"}},
                      // The CR of CR LF goes before the limit counts: 254 characters and
                      // CR LF are still one line plus the empty rest.
                      LoadCase{"254_chars_crlf", C254 + "\r\n", 1, {C254, ""}},
                      LoadCase{"253_chars_crlf", C254.substr(1) + "\r\n", 1, {C254.substr(1)}},
                      LoadCase{
                          "long_line_in_pieces",
                          std::string(600, 'y') + "\n",
                          1,
                          {std::string(254, 'y'), std::string(254, 'y'), std::string(92, 'y')}}),
    [](const auto& info) { return std::string(info.param.name); });

// The limit is tested right after a line is counted, so a file of exactly 4000 lines also gives 0:
// the loader stops before it can see the end.
TEST(LoadLinesLimits, FourThousandLinesStopWithStatusZero) {
  TestDir dir;
  auto table = std::make_unique<LineTable>();
  EXPECT_EQ(load_lines(dir.write("a", repeat_lines(4000, "l")), *table, AUTHORED_FILE), 0);
  EXPECT_EQ(table->count, 4000);
  EXPECT_EQ(load_lines(dir.write("b", repeat_lines(4001, "l") + "last\r\n"), *table, AUTHORED_FILE),
            0);
  EXPECT_EQ(table->count, 4000);
  EXPECT_STREQ(table->line[3999], "l");
}

// Each line takes 251 bytes with its NUL: 254 lines use 63,754, still under 64,000, and the 255th
// brings the total to 64,005, inside the 255-byte reserve.
TEST(LoadLinesLimits, ByteLimitStopsAtTheLineThatCrossesIt) {
  TestDir dir;
  auto table = std::make_unique<LineTable>();
  EXPECT_EQ(
      load_lines(dir.write("f", repeat_lines(300, std::string(250, 'z'))), *table, AUTHORED_FILE),
      0);
  ASSERT_EQ(table->count, 255);
  // Lines are packed back to back: each starts right after the previous NUL.
  for (int i = 1; i < table->count; ++i) EXPECT_EQ(table->line[i], table->line[i - 1] + 251);
  EXPECT_EQ(table->line[254] + 251 - table->text.data(), 64005);
}

// The status is 0 here as for a reached limit, but the file fails to open before count is reset,
// so the earlier line stays.
TEST(LoadLinesLimits, MissingFileLeavesTheTableAsItWas) {
  TestDir dir;
  auto table = std::make_unique<LineTable>();
  ASSERT_EQ(load_lines(dir.write("f", "kept\r\n"), *table, AUTHORED_FILE), 1);
  EXPECT_EQ(load_lines(dir.path("missing"), *table, AUTHORED_FILE), 0);
  EXPECT_EQ(lines_of(*table), std::vector<std::string>{"kept"});
}

TEST(SplitListLine, NameBlanksAndText) {
  struct Case {
    const char* piece;
    const char* name;
    const char* text;
  };
  // A name cut at 15 characters loses nothing: the rest, "pqrs title", opens the text, as no blank
  // was there to skip.
  const Case cases[] = {
      {"info.txt   About this package\n", "info.txt", "About this package"},
      {"a.q\tx title\n", "a.q\tx", "title"},  // a tab is not a blank
      {"abcdefghijklmnopqrs title\n", "abcdefghijklmno", "pqrs title"},
      {"abcdefghijklmno title\n", "abcdefghijklmno", "title"},
      {"lonely\n", "lonely", ""},
      {"\n", "", ""},
  };
  for (const Case& c : cases) {
    std::array<char, 16> name{};
    std::array<char, 74> text{};
    split_list_line(c.piece, name, text);
    EXPECT_STREQ(name.data(), c.name) << c.piece;
    EXPECT_STREQ(text.data(), c.text) << c.piece;
  }
  std::array<char, 16> name{};
  std::array<char, 74> text{};
  // The text stops at 71 characters although its array has room for 73 and a NUL.
  const std::string long_text = "n " + std::string(80, 't');
  split_list_line(long_text.c_str(), name, text);
  EXPECT_EQ(std::strlen(text.data()), 71u);
}

}  // namespace
