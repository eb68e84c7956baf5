// Why each part is on the part list and where each document line came from:
// the origins the walk keeps, the sources the merge and wrap keep, and the
// explanations read from them.
#include "engine/explain.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/interview_replay.h"
#include "storage/test_dir.h"

namespace {

using Lines = std::vector<std::string>;

// A yes/no answered yes and one answered no, a part choice, an "#if" block
// holding a part line and a question, a failed "#if" after it, and part
// lines outside any block.
constexpr std::string_view QUESTIONNAIRE =
    "#1\r\n"                    // line 1
    "#2 Add a pet clause?\r\n"  // 2
    "#3 Add a garden clause?\r\n"
    "#4/#5/ Which term?\r\n"  // 4
    "Monthly\r\n"
    "Yearly\r\n"  // 6
    "None\r\n"
    "#if 2\r\n"  // 8
    "#6\r\n"     // 9
    "#7 Pets allowed inside?\r\n"
    "#if 3\r\n"  // 11: fails, and closes the block of line 8
    "#9\r\n"
    "#endif\r\n"
    "#8\r\n";  // 14

class Explain : public ::testing::Test {
 protected:
  Explain() { load_lines(dir.write("q.qst", QUESTIONNAIRE), *questionnaire, AUTHORED_FILE); }
  void walk(const Responses& responses) {
    ASSERT_TRUE(replay_interview(*questionnaire, *tables, responses).complete);
  }
  void walk_the_pet_path() {
    walk({{"#2", "yes"}, {"#3", "no"}, {"#4/#5/", "Yearly"}, {"#7", "yes"}});
  }
  TestDir dir;
  std::unique_ptr<LineTable> questionnaire = std::make_unique<LineTable>();
  std::unique_ptr<InterviewTables> tables = std::make_unique<InterviewTables>();
};

TEST_F(Explain, TheWalkKeepsTheLineAndAnswerThatBroughtEachPart) {
  walk_the_pet_path();
  struct Expected {
    std::int32_t part;
    std::int16_t line, option_line, condition;
    PartCause cause;
  };
  const Expected expected[] = {
      {1, 0, -1, -1, PartCause::EVERY_DOCUMENT},
      {2, 1, -1, -1, PartCause::YES},
      {5, 3, 5, -1, PartCause::OPTION},
      {6, 8, -1, 1, PartCause::EVERY_DOCUMENT},
      {7, 9, -1, 1, PartCause::YES},
      {8, 13, -1, -1, PartCause::EVERY_DOCUMENT},
  };
  ASSERT_EQ(tables->part_count, std::ssize(expected));
  for (int i = 0; i < tables->part_count; ++i) {
    SCOPED_TRACE(i);
    const PartOrigin& o = tables->part_origin[i];
    EXPECT_EQ(tables->part[i], expected[i].part);
    EXPECT_EQ(o.line, expected[i].line);
    EXPECT_EQ(o.option_line, expected[i].option_line);
    EXPECT_EQ(o.condition, expected[i].condition);
    EXPECT_EQ(o.cause, expected[i].cause);
  }
}

TEST_F(Explain, EachReasonNamesItsQuestionAndAnswer) {
  walk_the_pet_path();
  const std::pair<int, Lines> cases[] = {
      {0, {"In every document of this kind (questionnaire line 1)."}},
      {1, {"Question (questionnaire line 2): Add a pet clause?", "Answer: Yes"}},
      {2, {"Question (questionnaire line 4): Which term?", "Answer: Yearly"}},
      {3,
       {"In every document with part 2.arm (questionnaire line 9), which is there by:",
        "Question (questionnaire line 2): Add a pet clause?", "Answer: Yes"}},
      {4, {"Question (questionnaire line 10): Pets allowed inside?", "Answer: Yes"}},
      {5, {"In every document of this kind (questionnaire line 14)."}},
  };
  for (const auto& [index, reason] : cases) {
    EXPECT_EQ(part_reason(*questionnaire, *tables, index), reason) << index;
  }
}

// Two parts and a third that is missing: a comment line gives nothing, an
// indented line an empty line before it, a paragraph joined across the parts
// keeps the part it started in, and a line longer than one read (in pieces)
// is still one line of its file.
TEST_F(Explain, EachDocumentLineKnowsItsPartAndTemplateLine) {
  const std::string long_line = [] {
    std::string s;
    for (int i = 0; i < 30; ++i) s += "abcdefghi ";
    return s;
  }();
  dir.write("1.arm", "/* note\r\n  Title\r\nOne two\r\n\r\n" + long_line.substr(0, 90) + "\r\n");
  dir.write("2.arm", "Joined to the last.\r\n" + long_line + "\r\n\r\nEnd.\r\n");
  tables->part_count = 3;
  tables->part[0] = 1;
  tables->part[1] = 2;
  tables->part[2] = 3;
  auto document = std::make_unique<LineTable>();
  LineSources sources;
  assemble_document(dir.package(), *tables, *document, sources);

  auto plain = std::make_unique<LineTable>();
  assemble_document(dir.package(), *tables, *plain);
  ASSERT_EQ(document->count, plain->count);
  for (int i = 0; i < plain->count; ++i) EXPECT_STREQ(document->line[i], plain->line[i]) << i;

  std::vector<std::pair<int, int>> got;
  for (const LineSource& s : sources) got.emplace_back(s.part, s.template_line);
  const std::vector<std::pair<int, int>> expected = {{0, 2}, {0, 2}, {0, 5}, {0, 5}, {1, 2},
                                                     {1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 4}};
  EXPECT_EQ(got, expected);

  const Lines explained = explain_document(*questionnaire, *tables, *document, sources);
  EXPECT_EQ(explained.back(), "  It gave no line of the document.");
  EXPECT_EQ(line_reason(*questionnaire, *tables, sources, 9).front(),
            "Line 10 of the document comes from line 4 of part 2.arm.");
}

}  // namespace
