// The unwrap against the real wrap: merged paragraphs wrapped, read back,
// and wrapped again.
#include "engine/unwrap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/assemble.h"

namespace {

using Texts = std::vector<std::string>;

std::unique_ptr<LineTable> wrapped(const Texts& paragraphs) {
  std::string merged;
  for (const std::string& p : paragraphs) (merged += p) += '\0';
  merged.pop_back();
  auto doc = std::make_unique<LineTable>();
  std::memcpy(doc->text.data(), merged.data(), merged.size());
  doc->text[merged.size()] = '\0';
  wrap_document(*doc, merged.size());
  return doc;
}

std::vector<std::string> lines_of(const LineTable& doc) {
  return {doc.line.begin(), doc.line.begin() + doc.count};
}

TEST(Unwrap, ParagraphsComeBackAndRewrapIntoTheSameLines) {
  struct Case {
    const char* name;
    Texts merged;    // as the merge writes them
    Texts expected;  // as the unwrap reads them back
  };
  const std::string words = "The Tenant shall pay the rent on the first day of each month, "
                            "without demand, at the address the Landlord names in writing. ";
  const std::string a66(66, 'a');
  const std::string rule(80, '_');
  const Case cases[] = {
      {"paragraphs_and_blank_lines", {"", "   " + words, "", "   " + words, ""},
       {"", "   " + words, "", "   " + words, ""}},
      {"indented_line_starts_a_paragraph_without_a_blank_line",
       {"   1. Rent. " + words, "   2. Late charge. " + words},
       {"   1. Rent. " + words, "   2. Late charge. " + words}},
      {"centred_heading_and_indented_block",
       {"                         LEASE ", "", "   Premises: 1 Elm Street ", "   Rent: $900 "},
       {"                         LEASE ", "", "   Premises: 1 Elm Street ", "   Rent: $900 "}},
      {"full_width_last_line_before_an_indented_paragraph", {a66 + " ", "   next "},
       {a66, "   next "}},
      {"run_cut_inside_a_word_joins_again", {"   Signed: " + rule + " "}, {"   Signed: " + rule + " "}},
      // Two blanks at a cut: the line keeps the first, or the next line
      // starts with the second, so a paragraph seems to end; read so, they
      // wrap the same.
      {"cut_between_two_blanks", {std::string(60, 'b') + " end.  Next sentence. "},
       {std::string(60, 'b') + " end. ", "Next sentence. "}},
      {"cut_before_two_blanks", {std::string(61, 'b') + " end.  Next sentence. "},
       {std::string(61, 'b') + " end.", " Next sentence. "}},
      {"unindented_paragraph_after_a_paragraph", {"First. ", "Second. "}, {"First. ", "Second. "}},
      // A last line of 66 characters without a blank, before a paragraph at
      // the margin, is all a cut inside a word would leave: read so, it wraps
      // the same.
      {"full_width_word_then_paragraph_at_the_margin", {a66 + " ", "next "}, {a66 + "next "}},
  };
  for (const Case& c : cases) {
    const auto doc = wrapped(c.merged);
    Texts back;
    int next_line = 0;
    for (const WrappedParagraph& p : unwrap_document(*doc)) {
      EXPECT_EQ(p.first_line, next_line) << c.name;
      next_line += p.lines;
      back.push_back(p.text);
    }
    EXPECT_EQ(next_line, doc->count) << c.name;
    EXPECT_EQ(back, c.expected) << c.name;
    EXPECT_EQ(lines_of(*wrapped(back)), lines_of(*doc)) << c.name;
  }
}

}  // namespace
