// Assembly through real template files: the merge's byte rules, the wrap at
// 66 columns, and the limits of the document's tables.
#include "engine/assemble.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "storage/test_dir.h"

namespace {

using Lines = std::vector<std::string>;

// Each line is copied up to its NUL, so these strings show the line ends the wrap wrote, trailing
// blanks included.
Lines lines_of(const LineTable& doc) {
  Lines out;
  for (int i = 0; i < doc.count; ++i) out.emplace_back(doc.line[i]);
  return out;
}

class Assemble : public ::testing::Test {
 protected:
  // Answers are packed into the store one after another, each starting just past the NUL of the
  // one before. "Ann Smith" fills bytes 0 to 9, so a second answer starts at byte 10.
  void answer(std::int32_t number, const char* text) {
    const int n = tables->answer_count++;
    char* slot = n == 0 ? tables->store.data()
                        : tables->answer[n - 1].text + std::strlen(tables->answer[n - 1].text) + 1;
    std::strcpy(slot, text);
    tables->answer[n] = {number, slot};
  }
  // The part list is replaced on each call but the answers stay, so a test can add an answer and
  // assemble the same part again.
  Lines assemble(const std::vector<std::int32_t>& parts) {
    tables->part_count = 0;
    for (std::int32_t p : parts) tables->part[tables->part_count++] = p;
    assemble_document(dir.package(), *tables, *doc);
    return lines_of(*doc);
  }
  TestDir dir;
  // make_unique zero-initialises the tables, and answer() relies on answer_count starting at 0.
  std::unique_ptr<InterviewTables> tables = std::make_unique<InterviewTables>();
  std::unique_ptr<LineTable> doc = std::make_unique<LineTable>();
};

TEST_F(Assemble, TemplateLineRules) {
  struct Case {
    const char* name;
    const char* part;
    Lines lines;
  };
  // Each copied template line gains one blank, hence the blanks at the line ends. A blank line or
  // a leading blank writes a NUL instead, which ends the paragraph: "One", two blank lines and
  // "Two" merge to "One ", NUL, NUL, "Two ", and the second NUL makes the empty line. A document
  // without any text still has one empty line.
  const Case cases[] = {
      {"lines_run_together", "The tenant\r\nagrees.\r\n", {"The tenant agrees. "}},
      {"blank_line_starts_a_line", "One\r\n\r\nTwo\r\n", {"One ", "Two "}},
      {"two_blank_lines_give_an_empty_line", "One\r\n\r\n\r\nTwo\r\n", {"One ", "", "Two "}},
      {"blank_then_indented_gives_an_empty_line", "One\r\n   \r\n  Two\r\n", {"One ", "", "  Two "}},
      {"indented_first_line", "  Title\r\nText\r\n", {"", "  Title Text "}},
      {"blank_first_line", "\r\nText\r\n", {"", "Text "}},
      {"comment_at_start_only", "/* note\r\nA /* b\r\n /* c\r\n", {"A /* b ", " /* c "}},
      {"ends_in_blank_line", "Text\r\n\r\n", {"Text ", ""}},
      {"empty_part", "", {""}},
      {"bare_lf", "a\nb\n", {"a b "}},
  };
  for (const Case& c : cases) {
    dir.write("1.arm", c.part);
    EXPECT_EQ(assemble({1}), c.lines) << c.name;
  }
}

TEST_F(Assemble, References) {
  answer(1, "Ann Smith");
  answer(2, "1,000");
  answer(3, "none at all");
  answer(4, "9999999999999");
  answer(5, "Bob");
  dir.write("1.arm", "@1 pays !2 (@2), @1 again.\r\n");
  dir.write("2.arm", "Words: !3. Too much: !4.\r\n");
  dir.write("3.arm", "Call @ noon! Ask @9. @65541 wraps to 5.\r\n");
  // The amount in words brings its own leading blank, so two blanks follow "pays".
  EXPECT_EQ(assemble({1}), (Lines{"Ann Smith pays  one thousand & no/100 (1,000), Ann Smith again. "}));
  EXPECT_EQ(assemble({2}),
            (Lines{"Words:  zero & no/100. Too much: ERROR >>> invalid dollar amount. "}));
  // Without an answer 0 a bare marker inserts nothing; with one it inserts it.
  EXPECT_EQ(assemble({3}), (Lines{"Call  noon Ask . Bob wraps to 5. "}));
  // Markers used as plain punctuation refer to answer 0, so adding one changes the text. Not being
  // a number, "[zero]" comes out in words as zero.
  answer(0, "[zero]");
  EXPECT_EQ(assemble({3}), (Lines{"Call [zero] noon zero & no/100 Ask . Bob wraps to 5. "}));
}

TEST_F(Assemble, AnswerEndingInAPeriodTakesTheSentencesPeriod) {
  answer(1, "Acme Inc.");
  answer(2, "Ann Lee");
  answer(3, "");
  // Only one period is dropped, and only right after the reference: "@1," keeps its comma, and
  // "@1.." loses one period of two. The empty answer 3 doesn't end in a period, so the template's
  // stays.
  dir.write("1.arm", "To @1. By @2. Seen @3. Then @1, @1..\r\n");
  EXPECT_EQ(assemble({1}), (Lines{"To Acme Inc. By Ann Lee. Seen . Then Acme Inc., Acme Inc.. "}));
}

TEST_F(Assemble, PartsInListOrder) {
  dir.write("1.arm", "First\r\n");
  dir.write("2.arm", "second\r\n");
  dir.write("3.arm", "\r\nThird\r\n");
  dir.write("7.arm", "Seven\r\n");
  // Part 2 is listed twice and merged twice. Part 99 has no file and adds nothing, without
  // stopping the parts after it. "Third" starts a line only because its part opens with a blank
  // line.
  EXPECT_EQ(assemble({1, 2, 2, 99, 3}), (Lines{"First second second ", "Third "}));
  EXPECT_EQ(assemble({65543}), (Lines{"Seven "}));  // the part number as 16 bits
  EXPECT_EQ(assemble({}), (Lines{""}));
  EXPECT_EQ(assemble({99}), (Lines{""}));
}

TEST_F(Assemble, LongTemplateLinesArriveInPieces) {
  // 254 characters and the newline: the newline arrives alone as a blank line.
  const std::string w254 = std::string(60, 'a') + " " + std::string(60, 'b') + " " +
                           std::string(60, 'c') + " " + std::string(71, 'd');
  ASSERT_EQ(w254.size(), 254u);
  dir.write("1.arm", w254 + "\r\nNext\r\n");
  // The 71 d's have no blank to cut at, so they split into 66 and 5. The newline read on its own
  // then ends the paragraph, which keeps "Next" off that line.
  EXPECT_EQ(assemble({1}), (Lines{std::string(60, 'a'), std::string(60, 'b'), std::string(60, 'c'),
                                  std::string(66, 'd'), "ddddd ", "Next "}));
  // A piece that begins with a blank breaks the line.
  dir.write("2.arm", std::string(254, 'x') + "  more\r\n");
  const Lines lines = assemble({2});
  // The 254 x's fill three lines of 66 and leave 56, followed by the blank that closes each piece.
  // The second piece, "  more", makes the fifth line.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[3], std::string(56, 'x') + " ");
  EXPECT_EQ(lines[4], "  more ");
}

TEST_F(Assemble, FloppyModeTakesTemplatesFromDriveB) {
  dir.write("1.arm", "Here\r\n");
  const PackageLocation split{.dir = dir.prefix(), .two_diskette = true};
  // Only the path is compared, and no template is read: with two_diskette set, the part is looked
  // for on drive B's mount and not in dir.
  EXPECT_EQ(template_part_path(split, 1), "/mnt/b/quillo/1.arm");
}

TEST_F(Assemble, DocumentBeyondTheTablesKeepsWhatFits) {
  // 2,000 lines of 100 characters: 202,000 bytes merged would overrun.
  std::string part;
  // The text area is the limit met here: each paragraph wraps into two lines, so 64,000 bytes are
  // used up long before 4000 lines are.
  for (int i = 0; i < 2000; ++i) part += std::string(49, 'w') + " " + std::string(49, 'v') + " \r\n\r\n";
  dir.write("1.arm", part);
  const Lines lines = assemble({1});
  EXPECT_LE(lines.size(), 4000u);
  for (const std::string& l : lines) EXPECT_LE(l.size(), 66u);
  // Runs without blanks need a byte more per cut than the merged text had.
  dir.write("2.arm", std::string(250, 'r') + "\r\n");
  // The vector is spelled out because assemble({100, 2}) would mean parts 100 and 2. Part 2 has no
  // blank line, so its hundred copies join into one paragraph, and each run of 250 needs three
  // cuts inside it.
  for (const std::string& l : assemble(std::vector<std::int32_t>(100, 2))) EXPECT_LE(l.size(), 66u);
  // Blank lines alone: each one a line, 4000 at most.
  dir.write("3.arm", std::string(20000, '\n'));
  // Each newline costs one byte of text, so all 20,000 fit the text area and the line table is
  // what fills up.
  EXPECT_EQ(assemble({3}).size(), 4000u);
}

TEST(Wrap, SixtySixColumns) {
  struct Case {
    const char* name;
    std::string text;  // the merged paragraphs, NULs included
    Lines lines;
  };
  const std::string a65(65, 'a');
  const std::string a66(66, 'a');
  // A blank at the cut is dropped, while one that fits stays: 65 characters and a blank keep it,
  // 66 lose it. The cut falls on the last blank among the first 67 characters, so a lone leading
  // blank before 70 q's is itself the cut and leaves an empty line. Without a blank the run is cut
  // at 66, as 140 r's give 66, 66 and 8.
  const Case cases[] = {
      {"empty", "", {""}},
      {"65_and_blank_fit_one_line", a65 + " ", {a65 + " "}},
      {"66_and_blank_at_end_add_no_line", a66 + " ", {a66}},
      {"66_and_blank_then_paragraph", a66 + " " + std::string(1, '\0') + "next ", {a66, "next "}},
      {"66_and_blank_then_blank_line",
       a66 + " " + std::string(1, '\0') + std::string(1, '\0') + "next ", {a66, "", "next "}},
      {"cut_at_last_blank", "aaa " + a65 + " bb ", {"aaa", a65, "bb "}},
      {"67th_blank_is_the_cut", "b " + std::string(64, 'a') + " cc ", {"b " + std::string(64, 'a'), "cc "}},
      {"nuls_give_empty_lines", std::string("x ") + '\0' + '\0' + '\0' + "y ", {"x ", "", "", "y "}},
      {"trailing_nul_gives_empty_last_line", std::string("x ") + '\0', {"x ", ""}},
      {"long_run_cut_at_66", std::string(140, 'r') + " s ",
       {std::string(66, 'r'), std::string(66, 'r'), "rrrrrrrr s "}},
      {"leading_blank_cut_leaves_empty_line", " " + std::string(70, 'q') + " ",
       {"", std::string(66, 'q'), "qqqq "}},
  };
  for (const Case& c : cases) {
    auto doc = std::make_unique<LineTable>();
    // The texts hold NULs as paragraph ends, so they are copied by size; strcpy would stop at the
    // first one.
    std::memcpy(doc->text.data(), c.text.data(), c.text.size());
    // The wrap is given what the merge leaves behind: a final NUL, with end as its offset.
    doc->text[c.text.size()] = '\0';
    wrap_document(*doc, c.text.size());
    EXPECT_EQ(lines_of(*doc), c.lines) << c.name;
  }
}

}  // namespace
