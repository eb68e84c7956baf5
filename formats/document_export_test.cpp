// Text and PDF from a document's line table.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "formats/document_pdf.h"
#include "formats/document_text.h"

namespace {

// The lines lie end to end in the table's own text, each with its terminator, and line[] points
// into it: {"ab", "c"} start at 0 and 3. The table stays on the heap, so the pointers hold when
// its owner moves. The lines given must fit the table.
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
  // The literal breaks before the 5 because a hex escape takes in every hex digit after it.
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
  // The character after /Page may not be an s, which leaves out the /Pages node of the page tree.
  const std::regex page("/Type\\s*/Page[^s]");
  return static_cast<int>(
      std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

// As a reader shows the PDF's text, pages ending in form feeds.
std::string pdf_text(const std::string& pdf) {
  // An array and not a pointer to a literal, since mkstemp writes the name it chose over the X's.
  char name[] = "/tmp/quillo-pdf-XXXXXX";
  const int fd = ::mkstemp(name);
  // The stream is a temporary, so the bytes are flushed and the file closed before pdftotext opens
  // it.
  std::ofstream(name, std::ios::binary) << pdf;
  ::close(fd);
  std::string text;
  if (FILE* in = ::popen(("pdftotext -layout " + std::string(name) + " -").c_str(), "r")) {
    // An int tells the end of the output from a byte of 0xFF.
    for (int c; (c = std::fgetc(in)) != EOF;) text += static_cast<char>(c);
    ::pclose(in);
  }
  std::remove(name);
  return text;
}

TEST(DocumentPdf, PagesOfAsManyLinesAsFitOnTheChosenPaperWithTheTitle) {
  for (const Paper& paper : {PAPER_LETTER, PAPER_A4}) {
    const int n = pdf_page_lines(paper);
    EXPECT_GT(n, 40) << paper.name;
    struct Case {
      int lines;
      int pages;
    };
    // An empty document still has one page, n lines just fill one, and a single line more starts
    // another.
    for (const Case c : {Case{0, 1}, Case{n, 1}, Case{n + 1, 2}, Case{2 * n + 1, 3}}) {
      const std::vector<std::string> lines(static_cast<std::size_t>(c.lines), "Know all men");
      const std::string pdf = document_pdf(*table_of(lines), "Bill of Sale", paper);
      ASSERT_TRUE(pdf.starts_with("%PDF-")) << c.lines;
      EXPECT_EQ(page_count(pdf), c.pages) << c.lines << " lines on " << paper.name;
      EXPECT_NE(pdf.find("/Title (Bill of Sale)"), std::string::npos);
    }
  }
  EXPECT_NE(document_pdf(*table_of({"x"}), "t", PAPER_A4).find("/MediaBox [ 0 0 595.27"),
            std::string::npos);
  EXPECT_NE(document_pdf(*table_of({"x"}), "t", PAPER_LETTER).find("/MediaBox [ 0 0 612 792 ]"),
            std::string::npos);
}

// The title goes in the footer only where it leaves room for the number.
TEST(DocumentPdf, TheFooterNumbersThePagesWithTheTitleWhereThereIsRoom) {
  // One line more than a page holds, for a second page.
  const std::vector<std::string> two_pages(
      static_cast<std::size_t>(pdf_page_lines(PAPER_LETTER)) + 1, "x");
  const std::string text =
      pdf_text(document_pdf(*table_of(two_pages), "Bill of Sale", PAPER_LETTER));
  EXPECT_TRUE(std::regex_search(text, std::regex("\nBill of Sale +Page 1 of 2\n"))) << text;
  EXPECT_TRUE(std::regex_search(text, std::regex("\nBill of Sale +Page 2 of 2\n"))) << text;
  // With the four blanks kept after it, this title alone takes 66 columns, so the number cannot
  // fit beside it.
  const std::string long_title(62, 'T');
  const std::string one_page = pdf_text(document_pdf(*table_of({"x"}), long_title, PAPER_A4));
  EXPECT_NE(one_page.find("Page 1 of 1"), std::string::npos) << one_page;
  EXPECT_EQ(one_page.find(long_title), std::string::npos) << one_page;
}

}  // namespace
