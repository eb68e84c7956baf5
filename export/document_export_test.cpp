// Text and PDF from a document's line table.
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "export/document_pdf.h"
#include "export/document_text.h"

namespace {

// The table's line pointers point into its own text, so it is built on the heap and passed by
// reference. The lines are packed one after another, each with its NUL: "ab" takes three bytes, so
// the next starts at 3.
std::unique_ptr<LineTable> table_of(const std::vector<std::string>& lines) {
  auto table = std::make_unique<LineTable>();
  std::size_t at = 0;
  for (const std::string& l : lines) {
    char* line = table->text.data() + at;
    l.copy(line, l.size());
    line[l.size()] = '\0';
    table->line[static_cast<std::size_t>(table->count++)] = line;
    at += l.size() + 1;
  }
  return table;
}

TEST(DocumentText, CodePage437BecomesTheScreensGlyphsInUtf8) {
  // The literal is split before the 5 because a hex escape takes every hex digit that follows it.
  // The empty line still yields its own line end.
  EXPECT_EQ(document_utf8_text(*table_of({"caf\x82 \xc4\xc4 \x9c"
                                          "5",
                                          "", "\x01"})),
            "caf\u00e9 \u2500\u2500 \u00a35\n\n\u263a\n");
}

TEST(DocumentPdf, PapersByName) {
  EXPECT_EQ(paper_named("A4")->name, "a4");
  EXPECT_EQ(paper_named("letter")->width, 612);
  EXPECT_FALSE(paper_named("legal"));
}

int page_count(const std::string& pdf) {
  // The last class keeps the page tree's /Pages node out of the count.
  const std::regex page("/Type\\s*/Page[^s]");
  return static_cast<int>(
      std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

TEST(DocumentPdf, PagesOf55LinesOnTheChosenPaperWithTheTitle) {
  struct Case {
    int lines;
    int pages;
  };
  // 55 lines just fill a page, 56 put one line on a second, and 111 = 2 * 55 + 1 start a third.
  for (const Case c : {Case{1, 1}, Case{55, 1}, Case{56, 2}, Case{111, 3}}) {
    const std::vector<std::string> lines(static_cast<std::size_t>(c.lines), "Know all men");
    const std::string pdf = document_pdf(*table_of(lines), "Bill of Sale", PAPER_A4);
    ASSERT_TRUE(pdf.starts_with("%PDF-")) << c.lines;
    EXPECT_EQ(page_count(pdf), c.pages) << c.lines << " lines";
    // Matched only as far as 595.27, so the rounding of the later digits does not matter.
    EXPECT_NE(pdf.find("/MediaBox [ 0 0 595.27"), std::string::npos);
    EXPECT_NE(pdf.find("/Title (Bill of Sale)"), std::string::npos);
  }
  const std::string letter = document_pdf(*table_of({"x"}), "t", PAPER_LETTER);
  EXPECT_NE(letter.find("/MediaBox [ 0 0 612 792 ]"), std::string::npos);
}

}  // namespace
