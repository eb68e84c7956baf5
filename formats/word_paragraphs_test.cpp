// The paragraphs a word processor gets: what is centred, and which
// paragraphs hold together on a page.
#include "formats/word_paragraphs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Packs the strings back to back in the table's text, each with its NUL, and points line[] at
// their starts. "BILL OF SALE " behind 27 blanks takes 40 characters, so the next line starts at
// offset 41. Nothing here checks the table's limits, so a test must stay within them. The table
// lives on the heap because it is large and can be neither copied nor moved.
std::unique_ptr<LineTable> document_of(const std::vector<std::string>& lines) {
  auto doc = std::make_unique<LineTable>();
  std::size_t at = 0;
  for (const std::string& l : lines) {
    std::memcpy(doc->text.data() + at, l.c_str(), l.size() + 1);
    doc->line[doc->count++] = doc->text.data() + at;
    at += l.size() + 1;
  }
  return doc;
}

// n must not be negative: the cast would turn it into a huge length and the constructor would
// throw.
std::string spaces(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

TEST(WordParagraphs, CentredWhereTheDocumentCentresByHandHeadingsKeptWithTheirText) {
  const auto doc = document_of({
      spaces(27) + "BILL OF SALE ",
      "",
      // a title and the name under it, each about centred
      spaces(20) + "LAST WILL AND TESTAMENT OF ",
      spaces(20) + "Margaret Ann Keller ",
      "",
      // an indented list, one of whose lines happens to sit centred
      spaces(7) + "What is wrong: it shows late payments, but I paid on time ",
      spaces(7) + "Reported by: Apex Card Services ",
      "",
      spaces(3) + "Vehicle identification number: 2T1BURHE5JC014321 and so on ",
      spaces(3) + "The parties agree that the Buyer shall pay the price in full",
      "before the Seller delivers the vehicle. ",
  });
  struct Expected {
    std::string text;
    int indent;
    bool centred;
  };
  // Closeness to the centre cannot decide alone. The 57 characters of "What is wrong..." are 2.5
  // columns off, nearer than the name above, and the 58 of "Vehicle..." only 1 off, yet both must
  // come out as plain indented text.
  const std::vector<Expected> expected = {
      {"BILL OF SALE", 27, true},
      {"", 0, false},
      {"LAST WILL AND TESTAMENT OF", 20, true},
      {"Margaret Ann Keller", 20, true},
      {"", 0, false},
      {"What is wrong: it shows late payments, but I paid on time", 7, false},
      {"Reported by: Apex Card Services", 7, false},
      {"", 0, false},
      {"Vehicle identification number: 2T1BURHE5JC014321 and so on", 3, false},
      {"The parties agree that the Buyer shall pay the price in full before the Seller "
       "delivers the vehicle.",
       3, false},
  };
  const std::vector<WordParagraph> got = word_paragraphs(*doc);
  // Eleven lines give ten paragraphs, since the last two join: the first of them ends without the
  // trailing blank that closes the other lines of text here. The check is fatal because the loop
  // indexes both vectors.
  ASSERT_EQ(got.size(), expected.size());
  // One character per paragraph, so that a failure shows the whole pattern.
  std::string with_next;
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].text, expected[i].text) << i;
    EXPECT_EQ(got[i].indent, expected[i].indent) << i;
    EXPECT_EQ(got[i].centred, expected[i].centred) << i;
    with_next += got[i].keep_with_next ? 'k' : '.';
  }
  // A heading, and the blank lines under it, keep with what follows.
  EXPECT_EQ(with_next, "kkkkk.....");
}

// Both tabs must stop at the same column though the blanks differ: 3 + 2 + 40 = 45 in the first
// line and 3 + 36 + 6 = 45 in the third. Stops count from the margin, so the indent of 3 is
// included.
TEST(WordParagraphs, BlanksThatLineUpAColumnBecomeATabToItsColumn) {
  const auto doc = document_of({
      spaces(3) + "v." + spaces(40) + "Case No. 2027SC004417",
      "",
      spaces(3) + std::string(36, '_') + spaces(6) + "Date: ______________ ",
      spaces(3) + "End of it.  Two blanks end a sentence. ",
  });
  const std::vector<WordParagraph> got = word_paragraphs(*doc);
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[0].text, "v.\tCase No. 2027SC004417");
  EXPECT_EQ(got[0].tabs, std::vector<int>{45});
  EXPECT_EQ(got[2].text, std::string(36, '_') + "\tDate: ______________");
  EXPECT_EQ(got[2].tabs, std::vector<int>{45});
  // The two blanks between sentences stay as they are and make no tab stop.
  EXPECT_EQ(got[3].text, "End of it.  Two blanks end a sentence.");
  EXPECT_TRUE(got[3].tabs.empty());
}

TEST(WordParagraphs, SigningAndNotaryBlocksHoldTogether) {
  const std::string rule = spaces(3) + std::string(36, '_') + " ";
  // The numbers count the paragraphs expected, not the lines: a wrapped line has no number of its
  // own. They are the positions in the two strings compared below.
  const auto doc = document_of({
      /* 0 */ spaces(3) + "5. Notices. Notices are given in writing to the address",
      "above. ",
      /* 1 */ "",
      /* 2 */ spaces(3) + "6. Whole agreement. This is the whole agreement of the",
      "parties. ",
      /* 3 */ "",
      /* 4 */ spaces(3) + "Signed on April 15, 2027. ",
      /* 5 */ "",
      /* 6 */ rule,
      /* 7 */ spaces(3) + "Linda Chen, Seller ",
      /* 8 */ "",
      /* 9 */ spaces(22) + "NOTARY ACKNOWLEDGMENT ",
      /* 10 */ "",
      /* 11 */ spaces(3) + "State of ______________ ",
      /* 12 */ spaces(3) + "On ____________, before me, the undersigned notary public,",
      "appeared Linda Chen. ",
      /* 13 */ "",
      /* 14 */ rule,
      /* 15 */ spaces(3) + "Notary Public ",
      /* 16 */ "",
      /* 17 */ spaces(3) + "(Many states prescribe their own wording for this",
      "certificate.) ",
  });
  const std::vector<WordParagraph> got = word_paragraphs(*doc);
  ASSERT_EQ(got.size(), 18u);
  std::string with_next, together;
  for (const WordParagraph& p : got) {
    with_next += p.keep_with_next ? 'k' : '.';
    together += p.keep_together ? 't' : '.';
  }
  // The signature holds the clause before it and no more; the notary's
  // block runs from its heading to the notary's lines, its paragraph of
  // several lines unbroken.
  EXPECT_EQ(with_next, "..kkkkk..kkkkkk...");
  EXPECT_EQ(together, "............t.....");
}

// With no blank line to stop at, the block would reach back through all twenty items. It may take
// only the last 16 of them, which with the rule and "Tenant" makes 18 lines. "Tenant" has no mark
// itself, being the end of the block.
TEST(WordParagraphs, ASigningBlockInAFormOfLinesTakesAThirdOfAPageAtMost) {
  std::vector<std::string> lines;
  for (int i = 0; i < 20; ++i) lines.push_back(spaces(3) + "Item " + std::to_string(i) + ": x ");
  lines.push_back(spaces(3) + std::string(36, '_') + " ");
  lines.push_back(spaces(3) + "Tenant ");
  std::string with_next;
  // The line table may be gone before the first pass of the loop; the paragraphs own their text
  // and tabs, so they do not depend on it.
  for (const WordParagraph& p : word_paragraphs(*document_of(lines)))
    with_next += p.keep_with_next ? 'k' : '.';
  EXPECT_EQ(with_next, "...." + std::string(17, 'k') + ".");
}

}  // namespace
