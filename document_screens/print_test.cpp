// The printed page layout: document pages and the note pad's pages.
#include "document_screens/print.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// What PageLayout::add puts at the top of a page, after any form feed.
const std::string TOP = "\r\n\r\n\r\n";

// A document line table holding the given lines, packed as load_lines packs them.
std::unique_ptr<LineTable> table_of(const std::vector<std::string>& lines) {
  auto table = std::make_unique<LineTable>();
  std::size_t used = 0;
  for (const auto& text : lines) {
    // The table's lines refer to its own text, so it is handed back by pointer and stays where it
    // was built.
    char* at = table->text.data() + used;
    // The extra byte copies the NUL that c_str() supplies, which ends each line in the packed
    // text.
    std::memcpy(at, text.c_str(), text.size() + 1);
    table->line[table->count++] = at;
    used += text.size() + 1;
  }
  return table;
}

std::vector<std::string> numbered(int n) {
  std::vector<std::string> lines;
  for (int i = 0; i < n; ++i) lines.push_back("line " + std::to_string(i));
  return lines;
}

// The lines from `from` up to but not including `to`, without the page top, so expected pages can
// be pieced together.
std::string sent(const std::vector<std::string>& lines, int from, int to) {
  std::string bytes;
  for (int i = from; i < to; ++i) bytes += "\t" + lines[i] + "\r\n";
  return bytes;
}

TEST(DocumentPrintBytes, OneLineIsHeaderTabLineCrLf) {
  EXPECT_EQ(document_print_bytes(*table_of({"Know all men"})),
            "\r\n\r\n\r\n\tKnow all men\r\n");
}

TEST(DocumentPrintBytes, EmptyLinesPrintAsTabCrLfAndCount) {
  EXPECT_EQ(document_print_bytes(*table_of({"a", "", "b"})), TOP + "\ta\r\n\t\r\n\tb\r\n");
}

// The page top is written by the first line added, so with no lines there is not even a blank
// page.
TEST(DocumentPrintBytes, EmptyDocumentPrintsNothing) {
  EXPECT_EQ(document_print_bytes(*table_of({})), "");
}

TEST(DocumentPrintBytes, PageBreaksComeAfterEvery55Lines) {
  struct Case {
    int lines;
    std::string expected;
  };
  // 111 lines make two full pages and one line more. At 55 and 110 the last page is exactly full,
  // and nothing follows it, since the next form feed and top wait for another line.
  const auto l = numbered(111);
  const std::vector<Case> cases = {
      {55, TOP + sent(l, 0, 55)},
      {56, TOP + sent(l, 0, 55) + "\f" + TOP + sent(l, 55, 56)},
      {110, TOP + sent(l, 0, 55) + "\f" + TOP + sent(l, 55, 110)},
      {111, TOP + sent(l, 0, 55) + "\f" + TOP + sent(l, 55, 110) + "\f" + TOP + sent(l, 110, 111)},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> lines(l.begin(), l.begin() + c.lines);
    EXPECT_EQ(document_print_bytes(*table_of(lines)), c.expected) << c.lines << " lines";
  }
}

TEST(PageLayout, NotePadLayoutStartsEveryPageWithAFormFeed) {
  // The same 56 lines as in the document case above; only the leading form feed differs.
  const auto l = numbered(56);
  PageLayout pages(true);
  for (const auto& line : l) pages.add(line);
  EXPECT_EQ(pages.bytes(), "\f" + TOP + sent(l, 0, 55) + "\f" + TOP + sent(l, 55, 56));
}

}  // namespace
