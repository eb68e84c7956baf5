// The interview over real questionnaire files with scripted answers.
#include "engine/interview.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/interview_lines.h"
#include "engine/scripted_dialogs.h"
#include "storage/test_dir.h"

namespace {

// What one run left behind. The answer texts are copied into strings because the tables hold only
// pointers into their store, which the next run on the same fixture writes again.
struct Outcome {
  int active = 0;
  std::vector<std::pair<int, std::string>> answers;
  std::vector<int> parts;
  std::vector<AskedQuestion> asked;
};

// The tables belong to the fixture, so two runs in one test share them, while googletest builds a
// new fixture, and so new tables, for each test.
class Interview : public ::testing::Test {
 protected:
  // Writes the text to a real file, loads it as the programs would and walks it with the scripted
  // replies in order. Where a test gives no replies, its expectations rest on the dialogs
  // accepting by themselves, with yes for a part question and the first option for a choice.
  Outcome run(std::string_view questionnaire, std::vector<ScriptedReply> replies = {}) {
    auto lines = std::make_unique<LineTable>();
    load_lines(dir.write("q.txt", questionnaire), *lines, AUTHORED_FILE);
    ScriptedDialogs dialogs(std::move(replies));
    run_interview(*lines, *tables, dialogs);
    Outcome o{tables->interview_active, {}, {}, dialogs.asked};
    // Only the entries below the two counts belong to this run; whatever lies above them is
    // ignored.
    for (int i = 0; i < tables->answer_count; ++i) o.answers.emplace_back(tables->answer[i].number, tables->answer[i].text);
    for (int i = 0; i < tables->part_count; ++i) o.parts.push_back(tables->part[i]);
    return o;
  }
  TestDir dir;
  std::unique_ptr<InterviewTables> tables = std::make_unique<InterviewTables>();
};

using Answers = std::vector<std::pair<int, std::string>>;
using Parts = std::vector<int>;

// The order of the rules decides where a line fits several. A second '@' makes a choice even when
// it stands in the prompt, a second '!' leaves the line without a kind, and "#7 12" is a switch
// because no letter follows the number. A leading '?' makes a help line whatever markers come
// after it.
TEST(ClassifyLine, InRuleOrder) {
  const std::pair<const char*, LineKind> cases[] = {
      {"#if 3", LineKind::CONDITION},
      {"#ifdef", LineKind::CONDITION},
      {"#endif", LineKind::END_CONDITION},
      {"@1 Name of the tenant?", LineKind::TEXT_QUESTION},
      {"!2 Monthly rent?", LineKind::AMOUNT_QUESTION},
      {"@12 Send to user@example?", LineKind::CHOICE_QUESTION},
      {"@20/@/@ County?", LineKind::CHOICE_QUESTION},
      {"!12 Rent! Really?", LineKind::NONE},
      {"!3/@ Amount or text?", LineKind::AMOUNT_QUESTION},  // rule 3 comes first
      {"#7 Include a pet clause?", LineKind::YES_NO_QUESTION},
      {"#7", LineKind::PART_SWITCH},
      {"#7 12", LineKind::PART_SWITCH},
      {"#3/#4/#5 Which term?", LineKind::PART_CHOICE_QUESTION},
      {"3/#4 Which term?", LineKind::PART_CHOICE_QUESTION},
      {"", LineKind::NONE},
      {"plain text", LineKind::NONE},
      {" indented", LineKind::NONE},
      {"? Help on #7 and @1", LineKind::HELP},
  };
  for (const auto& [line, kind] : cases) EXPECT_EQ(classify_line(line), kind) << line;
}

// Reading stops at the first character that is no digit, so "12x" gives 12. Text without a number
// gives 0, and a number outside the range of int is held at the nearest end of it.
TEST(ReadNumber, BlanksSignDigits) {
  EXPECT_EQ(read_number(" \t12x"), 12);
  EXPECT_EQ(read_number("-7"), -7);
  EXPECT_EQ(read_number("x12"), 0);
  EXPECT_EQ(read_number(""), 0);
  // The second argument names a marker to pass over before the digits.
  EXPECT_EQ(read_number(" #4", '#'), 4);
  EXPECT_EQ(read_number("99999999999999"), 2147483647);
  // Written as a subtraction because the literal 2147483648 does not fit an int.
  EXPECT_EQ(read_number("-99999999999999"), -2147483647 - 1);
}

// The replies answer the questions in order: two typed texts, option 1 for the county, yes for the
// pet, option 1 for the lease. "#11" has no prompt and takes no reply, so five replies serve the
// whole walk. The first option is indented, yet it counts as an option, because there is none
// above it to continue.
TEST_F(Interview, AllQuestionKindsInOneWalk) {
  const Outcome o = run(
      "@1 Name of the landlord?\r\n"
      "!2 Monthly rent?\r\n"
      "@3/@/@ Which county?\r\n"
      "   Kings\r\n"
      "Queens\r\n"
      "  the borough of Queens\r\n"
      "  (east of Brooklyn)\r\n"
      "Another county\r\n"
      "#10 Does the tenant keep a pet?\r\n"
      "#11\r\n"
      "#20/#21/ Length of the lease?\r\n"
      "One year\r\n"
      "Two years\r\n"
      "Month to month\r\n",
      {{true, "Ann Smith"}, {true, "1,250.00"}, {true, "", 1}, {true, "", 0, true}, {true, "", 1}});
  EXPECT_EQ(o.active, 1);
  // A choice stores the text of its option, without the continuation lines.
  EXPECT_EQ(o.answers, (Answers{{1, "Ann Smith"}, {2, "1,250.00"}, {3, "Queens"}}));
  // 10 comes from the yes, 11 from the plain switch, and 21 from the second piece of "#20/#21/".
  EXPECT_EQ(o.parts, (Parts{10, 11, 21}));
  ASSERT_EQ(o.asked.size(), 5u);
  EXPECT_EQ(o.asked[0].kind, 't');
  EXPECT_EQ(o.asked[0].prompt, "Name of the landlord?");
  EXPECT_EQ(o.asked[0].maxlen, 60);
  EXPECT_EQ(o.asked[1].kind, 'a');
  EXPECT_EQ(o.asked[2].prompt, "Which county?");
  EXPECT_EQ(o.asked[2].options, (std::vector<std::string>{"Kings", "Queens", "Another county"}));
  // A continuation begins at its first letter, so "(east of Brooklyn)" loses its opening bracket
  // but keeps the closing one.
  EXPECT_EQ(o.asked[2].continuations[1],
            (std::vector<std::string>{"the borough of Queens", "east of Brooklyn)"}));
  EXPECT_EQ(o.asked[3].kind, 'y');
  EXPECT_EQ(o.asked[3].prompt, "Does the tenant keep a pet?");
  EXPECT_EQ(o.asked[4].options.size(), 3u);
}

// Each answer takes its length and one byte for the terminator: "xy" fills bytes 0 to 2, the empty
// answer byte 3, and "z" starts at 4.
TEST_F(Interview, AnswersLieBackToBackInTheStore) {
  run("@1 A?\n@2 B?\n@3 C?\n", {{true, "xy"}, {true, ""}, {true, "z"}});
  // These compare addresses, not texts, so they fail if an answer is stored elsewhere even with
  // the right content.
  EXPECT_EQ(tables->answer[0].text, tables->store.data());
  EXPECT_EQ(tables->answer[1].text, tables->store.data() + 3);
  EXPECT_EQ(tables->answer[2].text, tables->store.data() + 4);  // an empty answer takes one byte
}

TEST_F(Interview, ConditionsAndParts) {
  struct Case {
    const char* name;
    const char* questionnaire;
    std::vector<ScriptedReply> replies;
    Parts parts;
  };
  // A block that is not wanted is skipped to the first "#endif", without counting nested ones.
  // With "#if 5" closed, the skip passes "#if 6" and "#1" and ends at the inner "#endif"; then
  // "#2" is added, the outer "#endif" is passed over and "#3" is added. A condition without a
  // number asks for part 0, and a lone "#" as a piece adds part 0, whereas an empty piece adds
  // nothing.
  const Case cases[] = {
      {"switch_then_condition_uses_block", "#7\n#if 7\n#8\n#endif\n#9\n", {}, {7, 8, 9}},
      {"condition_before_switch_skips", "#if 7\n#8\n#endif\n#7\n", {}, {7}},
      {"no_leaves_part_out", "#7 Pets?\n#if 7\n#8\n#endif\n", {{true, "", 0, false}}, {}},
      {"skip_ends_at_first_endif_not_nested", "#if 5\n#if 6\n#1\n#endif\n#2\n#endif\n#3\n", {}, {2, 3}},
      {"endif_in_walk_passed_over", "#endif\n#4\n", {}, {4}},
      {"skip_without_endif_ends_walk", "#if 9\n#1\n#2\n", {}, {}},
      {"short_condition_reads_zero", "#0\n#if\n#1\n#endif\n", {}, {0, 1}},
      {"part_added_twice", "#5\n#5 Again?\n", {}, {5, 5}},
      {"empty_piece_adds_nothing", "#3/#4/ Term?\na\nb\nc\n#9\n", {{true, "", 2}}, {9}},
      {"marker_piece_adds_zero", "#3/#4/# Term?\na\nb\nc\n", {{true, "", 2}}, {0}},
      {"line_of_no_kind_skipped", "\nplain words\n!12 Rent! Sure?\n#1\n", {}, {1}},
  };
  for (const Case& c : cases) {
    const Outcome o = run(c.questionnaire, c.replies);
    EXPECT_EQ(o.active, 1) << c.name;
    EXPECT_EQ(o.parts, c.parts) << c.name;
    EXPECT_TRUE(o.answers.empty()) << c.name;
  }
}

// Each question gets the "?" lines after its own lines, a choice's after
// its options; a question without them gets none, and the walk is the same
// as without them. The count answered is of the path so far.
TEST_F(Interview, HelpLinesGoWithTheQuestionAbove) {
  // Blanks after the '?' are dropped and several lines are joined by a newline. A lone "?" leaves
  // the help as empty as no help line at all.
  const Outcome o =
      run("@1 Name?\n?  The full name,\n? as on the lease.\n"
          "@2/@/@ County?\nKings\n a borough\nQueens\nOther (type it in)\n? Where it lies.\n"
          "#7 Pets?\n"
          "#3/#4 Term?\nOne\nTwo\n?Yearly or not.\n"
          "!5 Rent?\n?\n");
  ASSERT_EQ(o.asked.size(), 5u);
  EXPECT_EQ(o.asked[0].help, "The full name,\nas on the lease.");
  EXPECT_EQ(o.asked[1].help, "Where it lies.");
  EXPECT_EQ(o.asked[1].options.size(), 3u);
  EXPECT_EQ(o.asked[2].help, "");
  EXPECT_EQ(o.asked[3].help, "Yearly or not.");
  EXPECT_EQ(o.asked[4].help, "");
  // Yes/no and part choices raise the count too, not only the questions that store an answer.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(o.asked[i].answered, i);
  // Part 7 comes from the default yes and part 3 from the default first option.
  EXPECT_EQ(o.parts, (Parts{7, 3}));
}

// A walk with nothing to ask still ends as a complete interview, which the active flag tells apart
// from a cancelled one.
TEST_F(Interview, EmptyQuestionnaireCompletes) {
  const Outcome o = run("");
  EXPECT_EQ(o.active, 1);
  EXPECT_TRUE(o.asked.empty());
  EXPECT_TRUE(o.parts.empty());
}

// Both runs use the same tables. If the counts were not reset, the second would still show the
// answer "first" and part 4.
TEST_F(Interview, CountsStartOverForEachInterview) {
  run("@1 A?\n#4\n", {{true, "first"}});
  const Outcome o = run("#5\n");
  EXPECT_TRUE(o.answers.empty());
  EXPECT_EQ(o.parts, Parts{5});
}

// The second '@' stands in the address, but the line is classed as a choice and takes "Yes" as its
// one option. "#1" after it is then read as a line of its own.
TEST_F(Interview, AtSignInThePromptMakesAChoice) {
  const Outcome o = run("@12 Mail to ann@home?\nYes\n#1\n", {{true, "", 0}, {true, "typed"}});
  ASSERT_EQ(o.asked.size(), 2u);
  EXPECT_EQ(o.asked[0].kind, 'c');
  EXPECT_EQ(o.asked[0].options, std::vector<std::string>{"Yes"});
  // A one-option choice: that option is the last one, so it asks for a text.
  EXPECT_EQ(o.asked[1].kind, 't');
  EXPECT_EQ(o.answers, (Answers{{12, "typed"}}));
  EXPECT_EQ(o.parts, Parts{1});
}

// Index 3 is the last of four options, so a text dialog with the same prompt follows, and the
// typed text is stored under number 4 in place of "Someone else".
TEST_F(Interview, LastOptionAsksForATypedAnswer) {
  const char* q = "@4/@/@/@ Who signs?\nThe landlord\nThe tenant\nBoth\nSomeone else\n#1\n";
  Outcome o = run(q, {{true, "", 3}, {true, "The agent"}});
  EXPECT_EQ(o.active, 1);
  EXPECT_EQ(o.answers, (Answers{{4, "The agent"}}));
  ASSERT_EQ(o.asked.size(), 2u);
  EXPECT_EQ(o.asked[1].kind, 't');
  EXPECT_EQ(o.asked[1].prompt, "Who signs?");
  // Cancel in that answer dialog cancels the whole interview.
  o = run(q, {{true, "", 3}, {false, "typed"}});
  // The text typed before the cancel must not reach the tables.
  EXPECT_EQ(o.active, 0);
  EXPECT_TRUE(o.answers.empty());
  EXPECT_TRUE(o.parts.empty());
}

// One case for each kind of question that shows a dialog. The second question would be recorded if
// the walk went on after the cancel.
TEST_F(Interview, CancelStopsAtOnce) {
  const std::pair<const char*, int> cases[] = {
      {"@1 A?\n#2 B?\n", 1},
      {"!1 A?\n#2 B?\n", 1},
      {"@1/@ A?\nx\ny\n#2 B?\n", 1},
      {"#1 A?\n#2 B?\n", 1},
      {"#1/#2 A?\nx\ny\n#2 B?\n", 1},
  };
  for (const auto& [q, asked] : cases) {
    const Outcome o = run(q, {{false, ""}});
    EXPECT_EQ(o.active, 0) << q;
    EXPECT_EQ(o.asked.size(), static_cast<std::size_t>(asked)) << q;
    EXPECT_TRUE(o.answers.empty()) << q;
    EXPECT_TRUE(o.parts.empty()) << q;
  }
}

// Accepting an empty field still makes an entry under the question's number, so an empty answer
// differs from none.
TEST_F(Interview, EmptyAnswerIsStored) {
  const Outcome o = run("@1 A?\n!2 B?\n", {{true, ""}, {true, ""}});
  EXPECT_EQ(o.answers, (Answers{{1, ""}, {2, ""}}));
}

// The prompt starts at the first letter of the line's text. "123?" has none, yet the question is
// asked and takes its reply.
TEST_F(Interview, PromptWithoutALetterIsEmpty) {
  const Outcome o = run("@5 123?\n", {{true, "x"}});
  ASSERT_EQ(o.asked.size(), 1u);
  EXPECT_EQ(o.asked[0].prompt, "");
}

// Four options are announced but two lines remain, so two are shown, and index 1 still picks the
// second piece, "#6".
TEST_F(Interview, ChoiceShorterThanAnnouncedTakesWhatRemains) {
  const Outcome o = run("#1\n#5/#6/#7/#8 Term?\nOne\nTwo\n", {{true, "", 1}});
  EXPECT_EQ(o.active, 1);
  ASSERT_EQ(o.asked.size(), 1u);
  EXPECT_EQ(o.asked[0].options, (std::vector<std::string>{"One", "Two"}));
  EXPECT_EQ(o.parts, (Parts{1, 6}));
  // With no line left for any option, the choice is not asked at all.
  EXPECT_TRUE(run("#1/#2 Term?\n").asked.empty());
}

// A line of blanks directly under the question is the first option, and stripping it leaves an
// empty text to store.
TEST_F(Interview, BlankOptionLineGivesAnEmptyAnswer) {
  const Outcome o = run("@2/@/@ Which?\n   \nB\nC\n", {{true, "", 0}});
  EXPECT_EQ(o.answers, (Answers{{2, ""}}));
}

TEST_F(Interview, OptionTextsAreCutAt79) {
  const std::string q = "#1/#2 Term?\n" + std::string(100, 'o') + "\nTwo\n";
  const Outcome o = run(q);
  EXPECT_EQ(o.asked[0].options[0], std::string(79, 'o'));
}

TEST_F(Interview, AChosenOptionLongerThanATypedAnswerIsKeptWhole) {
  // A typed answer holds 60 characters; an option may hold 79, and the
  // document must get all of it.
  const std::string option(79, 'o');
  // Index 0 is not the last option here, so its text is stored directly and no typed answer with
  // its lower limit comes in.
  const Outcome o = run("@2/@ Which?\n" + option + "\nOther\n", {{true, "", 0}});
  EXPECT_EQ(o.answers, (Answers{{2, option}}));
}

// Index 7 is the eighth option and adds part 8. The ninth and tenth, with their continuation
// lines, must add nothing, and the walk must still reach "#99".
TEST_F(Interview, ChoiceOfMoreThanEightOptionsShowsEightAndStaysInStep) {
  std::string q = "#1/#2/#3/#4/#5/#6/#7/#8/#9/#10 Which?\n";
  for (int i = 1; i <= 10; ++i) q += "Option " + std::to_string(i) + "\n continued\n";
  q += "#99\n";
  const Outcome o = run(q, {{true, "", 7}});
  ASSERT_EQ(o.asked.size(), 1u);
  EXPECT_EQ(o.asked[0].options.size(), 8u);
  EXPECT_EQ(o.parts, (Parts{8, 99}));
}

// The first 32 answers take 32 * 61 = 1952 bytes, which leaves 48: 47 characters and the
// terminator. The interview still completes, although the later questions are passed over.
TEST_F(Interview, AnswerTableAndStoreNeverOverflow) {
  std::string q;
  for (int i = 0; i < 60; ++i) q += "@" + std::to_string(i) + " Question?\n";
  std::vector<ScriptedReply> replies(60, ScriptedReply{true, std::string(60, 'a')});
  const Outcome o = run(q, replies);
  EXPECT_EQ(o.active, 1);
  // 33 answers of 61 bytes fill 2013 > 2000: the 33rd gets what is left.
  ASSERT_EQ(o.answers.size(), 33u);
  EXPECT_EQ(o.asked[32].maxlen, 2000 - 32 * 61 - 1);
  EXPECT_EQ(o.answers[32].second.size(), 47u);
  EXPECT_EQ(o.asked.size(), 33u);  // no room for more: not asked
  // 47 characters and the terminator end exactly at the end of the store, not a byte past it.
  EXPECT_EQ(tables->answer[32].text + 48, tables->store.data() + tables->store.size());
}

// Answers of one character take two bytes each, 100 in all, so the table is full long before the
// store. The part after the unasked questions is still added.
TEST_F(Interview, FiftyAnswersAtMost) {
  std::string q;
  for (int i = 0; i < 55; ++i) q += "@" + std::to_string(i) + " Q?\n";
  q += "#3\n";
  const Outcome o = run(q, std::vector<ScriptedReply>(55, ScriptedReply{true, "x"}));
  EXPECT_EQ(o.answers.size(), 50u);
  EXPECT_EQ(o.asked.size(), 50u);
  EXPECT_EQ(o.parts, Parts{3});
}

// Parts 0 to 99 fill the table and 100 to 104 are dropped. The two part questions after them are
// not asked, since their answer could add nothing, so the first reply goes to the text question.
TEST_F(Interview, HundredPartsAtMost) {
  std::string q;
  for (int i = 0; i < 105; ++i) q += "#" + std::to_string(i) + "\n";
  q += "#7 Asked?\n#8/#9 Asked?\na\nb\n@1 Still asked?\n";
  const Outcome o = run(q, {{true, "kept"}});
  EXPECT_EQ(o.parts.size(), 100u);
  EXPECT_EQ(o.parts.back(), 99);
  ASSERT_EQ(o.asked.size(), 1u);
  EXPECT_EQ(o.answers, (Answers{{1, "kept"}}));
}

}  // namespace
