// Responses across walks: Back replays with the answers so far, answers
// stand in place, F10 keeps them, and responses read from a file find their
// questions by key.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/interview.h"
#include "engine/interview_replay.h"
#include "engine/scripted_dialogs.h"
#include "storage/test_dir.h"

namespace {

using Answers = std::vector<std::pair<int, std::string>>;
using Parts = std::vector<int>;
using Keyed = std::vector<std::pair<std::string, std::string>>;

// The text goes with whichever ending is given, so type("typed", Reply::BACK) leaves a dialog with
// text in its field.
ScriptedReply type(std::string text, Reply end = Reply::ACCEPT) {
  ScriptedReply r;
  r.text = std::move(text);
  r.end = end;
  return r;
}
// The index counts from 0: choose(2) takes the third option.
ScriptedReply choose(int chosen, Reply end = Reply::ACCEPT) {
  ScriptedReply r;
  r.chosen = chosen;
  r.end = end;
  return r;
}
ScriptedReply answer_yes(bool yes) {
  ScriptedReply r;
  r.yes = yes;
  return r;
}

// Drops each response's line number, so comparisons look at key, value and order alone.
Keyed keyed(const Responses& responses) {
  Keyed out;
  for (const Response& r : responses) out.emplace_back(r.key, r.value);
  return out;
}

Responses responses(const Keyed& pairs) {
  Responses out;
  for (const auto& [key, value] : pairs) out.push_back({key, value, 0});
  return out;
}

// Each test walks a questionnaire through run, then compares the tables, the dialogs shown and the
// answers. The answers member carries over from one run to the next within a test, so a second run
// starts from the responses the first one left unless the test resets it.
class Walks : public ::testing::Test {
 protected:
  // The script is replaced on each call, so dialogs.asked and the indexes into it cover the latest
  // run alone.
  void run(std::string_view questionnaire, std::vector<ScriptedReply> replies) {
    load_lines(dir.write("q.txt", questionnaire), *lines, AUTHORED_FILE);
    dialogs = ScriptedDialogs(std::move(replies));
    run_interview(*lines, *tables, dialogs, answers);
  }
  // Copies the texts out of the answer store, because the entries point into tables and another
  // run fills those anew.
  Answers answer_table() const {
    Answers out;
    for (int i = 0; i < tables->answer_count; ++i)
      out.emplace_back(tables->answer[i].number, tables->answer[i].text);
    return out;
  }
  // The braces pick the vector's iterator-range constructor, since the iterators do not convert to
  // int; the result is the first part_count entries.
  Parts parts() const { return {tables->part.begin(), tables->part.begin() + tables->part_count}; }
  // Lists the questions that opened a dialog, once for each time they were shown. Questions
  // answered without a dialog are missing here but present in answers.asked, and several tests
  // rest on that difference.
  std::vector<std::string> prompts() const {
    std::vector<std::string> out;
    for (const AskedQuestion& q : dialogs.asked) out.push_back(q.prompt);
    return out;
  }

  TestDir dir;
  std::unique_ptr<LineTable> lines = std::make_unique<LineTable>();
  std::unique_ptr<InterviewTables> tables = std::make_unique<InterviewTables>();
  ScriptedDialogs dialogs;
  InterviewAnswers answers;
};

// The third question is an amount, so its responses have the key "!3" while its neighbours have
// "@" keys.
constexpr const char* FOUR = "@1 A?\n@2 B?\n!3 C?\n@4 D?\n@5 E?\n";

TEST_F(Walks, BackShowsEarlierAnswersInPlaceAndKeepsTheLaterOnes) {
  // Three Backs lead from E? over D? and C? to B?, where "B2" replaces "b". Enter then takes C?
  // and D? as they stand, and E? gets its first answer: 11 replies for 11 dialogs.
  run(FOUR, {type("a"), type("b"), type("1.00"), type("d"), page_up(), page_up(), page_up(),
             type("B2"), enter_in_place(), enter_in_place(), type("e")});
  EXPECT_EQ(tables->interview_active, 1);
  EXPECT_EQ(prompts(), (std::vector<std::string>{"A?", "B?", "C?", "D?", "E?", "D?", "C?", "B?",
                                                 "C?", "D?", "E?"}));
  // Each question shown again opens with its earlier answer.
  const std::vector<std::string> in_place = {"", "", "", "", "", "d", "1.00", "b", "1.00", "d", ""};
  for (std::size_t i = 0; i < in_place.size(); ++i)
    EXPECT_EQ(dialogs.asked[i].text_in_place, in_place[i]) << i;
  // Dialog 7 is B? after the three Backs. A? was taken without a dialog in that replay, yet B?
  // must not count as first, or Back could no longer reach A?.
  EXPECT_TRUE(dialogs.asked[0].first);
  EXPECT_FALSE(dialogs.asked[7].first);
  EXPECT_EQ(answer_table(), (Answers{{1, "a"}, {2, "B2"}, {3, "1.00"}, {4, "d"}, {5, "e"}}));
  EXPECT_EQ(keyed(answers.asked),
            (Keyed{{"@1", "a"}, {"@2", "B2"}, {"!3", "1.00"}, {"@4", "d"}, {"@5", "e"}}));
}

// What a draft is written from: the kept responses after each answer that
// changed them, never after an answer taken again as it stood (Back
// replays and Enter on an answer in place).
TEST_F(Walks, OnChangeFollowsEveryChangedAnswerAndNoReplay) {
  // Back from C? leaves no text and Enter on B? changes nothing, so neither adds a snapshot. The
  // amount adds one as "1.00" and another when it becomes "2.00". The cancelled "e" never reaches
  // the kept responses, which leaves five calls for nine replies.
  std::vector<Keyed> seen;
  // Takes a copy at each call, since the kept responses go on changing during the walk.
  answers.on_change = [&](const Responses& kept) { seen.push_back(keyed(kept)); };
  run(FOUR, {type("a"), type("b"), page_up(), enter_in_place(), type("1.00"), page_up(),
             type("2.00"), type("d"), type("e", Reply::CANCEL)});
  EXPECT_EQ(seen, (std::vector<Keyed>{{{"@1", "a"}},
                                      {{"@1", "a"}, {"@2", "b"}},
                                      {{"@1", "a"}, {"@2", "b"}, {"!3", "1.00"}},
                                      {{"@1", "a"}, {"@2", "b"}, {"!3", "2.00"}},
                                      {{"@1", "a"}, {"@2", "b"}, {"!3", "2.00"}, {"@4", "d"}}}));
}

// Text typed but not accepted, left by Back or F9, is in place when its
// question comes again; an amount only as the check takes it.
TEST_F(Walks, TextLeftByBackOrTheReviewIsInPlaceWhenItsQuestionComesAgain) {
  // The dialogs are A?, B?, A?, B?, C?, so index 3 is B? on its second showing. The amount left by
  // F9 is kept as "5", without its sign.
  run(FOUR, {type("a"), type("typed", Reply::BACK), enter_in_place(), enter_in_place(),
             type("$5", Reply::REVIEW)});
  EXPECT_TRUE(answers.review_requested);
  EXPECT_EQ(dialogs.asked[3].text_in_place, "typed");
  EXPECT_EQ(keyed(answers.kept), (Keyed{{"@1", "a"}, {"@2", "typed"}, {"!3", "5"}}));
  // C? has a kept response but was left unanswered, so the recorded path ends before it.
  EXPECT_EQ(keyed(answers.asked), (Keyed{{"@1", "a"}, {"@2", "typed"}}));

  // Without this reset "@2" would still hold "typed" and "!3" would hold "5", and C? would not
  // open empty below.
  answers = {};
  run(FOUR, {type("a"), type("b"), type("12.5", Reply::BACK), enter_in_place()});
  // Index 4 is C? on its second showing. The amount check does not take "12.5", so nothing was
  // kept for it.
  EXPECT_EQ(dialogs.asked[4].text_in_place, "");
}

TEST_F(Walks, BackThatClosesABranchDropsItsAnswersButKeepsThemForLater) {
  const char* q =
      "@1 Name?\n#10 Pets?\n#if 10\n@2 Which pet?\n!3 Pet deposit?\n#endif\n@4 Date?\n@5 "
      "Witness?\n";
  // With the block open, Back from Witness? needs four steps to reach Pets?; with it closed, two,
  // because the questions inside are no longer on the path. The second Yes then brings them back,
  // and Enter accepts their old answers.
  run(q,
      {type("Ann"), answer_yes(true), type("cat"), type("50.00"), type("May 1"), page_up(),
       page_up(), page_up(), page_up(), answer_yes(false), enter_in_place(), page_up(), page_up(),
       answer_yes(true), enter_in_place(), enter_in_place(), enter_in_place(), type("Bob")});
  EXPECT_EQ(tables->interview_active, 1);
  EXPECT_EQ(prompts(), (std::vector<std::string>{
                           "Name?", "Pets?", "Which pet?", "Pet deposit?", "Date?", "Witness?",
                           "Date?", "Pet deposit?", "Which pet?", "Pets?", "Date?", "Witness?",
                           "Date?", "Pets?", "Which pet?", "Pet deposit?", "Date?", "Witness?"}));
  // With No the block's questions were not asked; back at Yes their answers
  // came back in place.
  EXPECT_TRUE(dialogs.asked[9].yes_in_place);
  EXPECT_EQ(dialogs.asked[10].text_in_place, "May 1");
  EXPECT_FALSE(dialogs.asked[13].yes_in_place);
  EXPECT_EQ(dialogs.asked[14].text_in_place, "cat");
  EXPECT_EQ(dialogs.asked[15].text_in_place, "50.00");
  EXPECT_EQ(answer_table(),
            (Answers{{1, "Ann"}, {2, "cat"}, {3, "50.00"}, {4, "May 1"}, {5, "Bob"}}));
  // Pets? was answered yes twice, but each replay fills the part list from the start, so part 10
  // is there once.
  EXPECT_EQ(parts(), Parts{10});
}

TEST_F(Walks, ClosedBranchLeavesTheDocumentAndTheRecordedPath) {
  const char* q = "#10 Pets?\n#if 10\n@2 Which pet?\n#endif\n@4 Date?\n";
  // Two Backs go from Date? over Which pet? to Pets?. The No closes the block, and Date? follows
  // directly.
  run(q, {answer_yes(true), type("cat"), page_up(), page_up(), answer_yes(false), type("May 1")});
  EXPECT_EQ(answer_table(), (Answers{{4, "May 1"}}));
  EXPECT_TRUE(parts().empty());
  EXPECT_EQ(keyed(answers.asked), (Keyed{{"#10", "no"}, {"@4", "May 1"}}));
  // The kept responses still hold "cat", which the answer table and the recorded path above have
  // dropped; a later Yes would find it there.
  EXPECT_EQ(keyed(answers.kept), (Keyed{{"#10", "no"}, {"@2", "cat"}, {"@4", "May 1"}}));
  EXPECT_TRUE(answers.went_back);  // though the walks after it went straight on
}

TEST_F(Walks, BackFromTheTypedAnswerShowsTheOptionsAgain) {
  const char* q = "@1 Name?\n@4/@/@ Who signs?\nThe landlord\nThe tenant\nSomeone else\n@5 Date?\n";
  // Option 2 is the last of three and leads on to a text dialog. Back from that dialog returns to
  // the options, and so does Back from Date?, which skips the text dialog. The second Back goes on
  // to Name?, and four Enters then walk forward again.
  run(q, {type("Ann"), choose(2), type("The agent", Reply::BACK), enter_in_place(),
          enter_in_place(), page_up(), page_up(), enter_in_place(), enter_in_place(),
          enter_in_place(), enter_in_place()});
  // One letter for each dialog in the order shown: t for a text, c for a choice.
  std::string kinds;
  for (const AskedQuestion& a : dialogs.asked) kinds += a.kind;
  EXPECT_EQ(kinds, "tctcttctctt");
  EXPECT_EQ(dialogs.asked[3].chosen_in_place, 2);
  EXPECT_EQ(dialogs.asked[4].text_in_place, "The agent");  // what was typed before Back stays
  // After Back from the next question the choice opens on its last option,
  // the typed text in place.
  EXPECT_EQ(dialogs.asked[6].chosen_in_place, 2);
  EXPECT_EQ(dialogs.asked[8].chosen_in_place, 2);
  EXPECT_EQ(dialogs.asked[9].text_in_place, "The agent");
  // Enter on the empty Date? counts as an answer, so number 5 is in the table with an empty text.
  EXPECT_EQ(answer_table(), (Answers{{1, "Ann"}, {4, "The agent"}, {5, ""}}));
  EXPECT_EQ(keyed(answers.asked), (Keyed{{"@1", "Ann"}, {"@4", "The agent"}, {"@5", ""}}));
}

TEST_F(Walks, CancelAfterBackEndsTheInterview) {
  // The script clears accept here instead of setting an ending. The cancelled question is B?,
  // shown again by Back from C?, so its key is reported and not that of C?.
  ScriptedReply cancel;
  cancel.accept = false;
  run(FOUR, {type("a"), type("b"), page_up(), cancel});
  EXPECT_EQ(tables->interview_active, 0);
  EXPECT_EQ(answers.cancelled_key, "@2");
  EXPECT_EQ(answers.cancelled_prompt, "B?");
}

TEST_F(Walks, F10KeepsAnswersInPlaceUpToTheFirstQuestionWithout) {
  // There is no "@4", so F10 at A? passes B? and C? and stops at D?. E? has a response but is
  // still shown, as keeping the rest ended at D?.
  answers.kept = responses({{"@1", "a"}, {"@2", "b"}, {"!3", "1.00"}, {"@5", "e"}});
  run(FOUR, {type("A2", Reply::KEEP_REST), type("d"), enter_in_place()});
  EXPECT_EQ(prompts(), (std::vector<std::string>{"A?", "D?", "E?"}));
  EXPECT_EQ(dialogs.asked[2].text_in_place, "e");  // F10 ended where it stopped
  EXPECT_EQ(answer_table(), (Answers{{1, "A2"}, {2, "b"}, {3, "1.00"}, {4, "d"}, {5, "e"}}));
}

TEST_F(Walks, SameKeyAskedAgainTakesItsNextResponse) {
  const char* q = "@1 First party?\n#5 Another?\n#if 5\n@1 Second party?\n#endif\n";
  // Responses are counted per key, so the "#5" between the two "@1" entries does not matter: First
  // party? takes "Ann" and Second party? takes "Bob".
  answers.kept = responses({{"@1", "Ann"}, {"#5", "yes"}, {"@1", "Bob"}});
  // With no replies scripted the dialogs accept what stands in place, as the filled answer table
  // below shows.
  run(q, {});
  EXPECT_EQ(dialogs.asked[2].text_in_place, "Bob");
  EXPECT_EQ(answer_table(), (Answers{{1, "Ann"}, {1, "Bob"}}));
}

// Responses as an answer file gives them: each fits its question or is
// refused, and a refused one leaves its question to be asked.
TEST_F(Walks, ResponsesFromAFileFitTheirQuestions) {
  const char* q =
      "@1/@/@ County?\nKings\nQueens\nOther\n"
      "@2/@/@ Borough?\nKings\nQueens\nOther\n"
      "#20/#21/#22 Term?\nOne year\nTwo years\nMonthly\n"
      "#30/#31 Notice?\nShort\nLong\n"
      "#7 Pets?\n"
      "!3 Rent?\n";
  // "Queens" names an option, while "Bronx" names none and is taken as the text typed after the
  // last option. "Monthly" picks its part by text and "2" by number.
  answers.kept = responses({{"@1", "Queens"},
                            {"@2", "Bronx"},
                            {"#20/#21/#22", "Monthly"},
                            {"#30/#31", "2"},
                            {"#7", "NO"},
                            {"!3", " $1,250.00"}});  // kept as without the sign
  answers.keep_from_start = true;
  run(q, {});
  EXPECT_TRUE(dialogs.asked.empty());
  EXPECT_EQ(answer_table(), (Answers{{1, "Queens"}, {2, "Bronx"}, {3, "1,250.00"}}));
  // "Monthly" is the third option, so part 22; "2" is the second, so part 31. Pets? was answered
  // no and adds no part 7.
  EXPECT_EQ(parts(), (Parts{22, 31}));
  // The path records values in their settled form: the number "2" becomes the option's text
  // "Long", "NO" becomes "no", and the amount loses its blank and sign but keeps its comma.
  EXPECT_EQ(keyed(answers.asked), (Keyed{{"@1", "Queens"},
                                         {"@2", "Bronx"},
                                         {"#20/#21/#22", "Monthly"},
                                         {"#30/#31", "Long"},
                                         {"#7", "no"},
                                         {"!3", "1,250.00"}}));
  EXPECT_TRUE(answers.refused.empty());
}

TEST_F(Walks, RefusedResponsesAreAskedAndSaySo) {
  struct Case {
    const char* questionnaire;
    Response response;
    std::string reason;
    char kind;
  };
  // Each value lies just outside what its question takes: "3" where there are two options, and 61
  // characters where ANSWER_MAXLEN is 60. The kind shows that the right dialog opened after the
  // refusal.
  const Case cases[] = {
      {"!3 Rent?\n", {"!3", "12 dollars", 4}, "not a dollar amount", 'a'},
      {"#7 Pets?\n", {"#7", "maybe", 4}, "neither yes nor no", 'y'},
      {"#3/#4 Term?\nOne\nTwo\n", {"#3/#4", "3", 4}, "names none of the options", 'c'},
      {"@1 Name?\n", {"@1", std::string(61, 'x'), 4}, "longer than 60 characters", 't'},
  };
  for (const Case& c : cases) {
    // The cases share one fixture, so refusals and responses of the case before must go first.
    answers = {};
    answers.kept = {c.response};
    answers.keep_from_start = true;
    run(c.questionnaire, {});
    // ASSERT ends the test here, since the next line would index an empty vector.
    ASSERT_EQ(dialogs.asked.size(), 1u) << c.questionnaire;
    EXPECT_EQ(dialogs.asked[0].kind, c.kind) << c.questionnaire;
    ASSERT_EQ(answers.refused.size(), 1u) << c.questionnaire;
    EXPECT_EQ(answers.refused[0].reason, c.reason);
    EXPECT_EQ(answers.refused[0].response.line, 4);
  }
  // Looks at the dialogs of the last case, so the text case has to stay at the end of the table.
  EXPECT_EQ(dialogs.asked[0].text_in_place, std::string(60, 'x'));  // cut to fit, in place
}

// A change from the review shows the changed question alone and asks only
// what it brings onto the path; F9 ends a walk for the review, and the
// answers given so far stay on the path with their prompts.
TEST_F(Walks, AChangeFromTheReviewAsksOnlyWhatItBringsOntoThePath) {
  const char* q = "@1 Name?\n#7 Pets?\n#if 7\n@2 Kind of pet?\n#endif\n@3 Date?\n";
  ScriptedReply no;
  no.yes = false;
  ScriptedReply review = enter_in_place();
  review.end = Reply::REVIEW;
  // Date? is left by F9, so the path recorded below holds the two questions before it.
  run(q, {{.text = "Ann"}, no, review});
  EXPECT_TRUE(answers.review_requested);
  EXPECT_EQ(tables->interview_active, 0);
  EXPECT_EQ(keyed(answers.asked), (Keyed{{"@1", "Ann"}, {"#7", "no"}}));
  EXPECT_EQ(answers.asked_prompts, (std::vector<std::string>{"Name?", "Pets?"}));

  // Gives Date? a response, so that the second run can pass it without a dialog.
  answers.kept.push_back({"@3", "May 1", 0});
  // Place 1 on the path, counted from 0, is Pets?. Turning it to Yes opens the block, whose
  // question has no response yet and is therefore asked.
  answers.review_at = 1;
  run(q, {{.yes = true}, {.text = "Cat"}});
  EXPECT_EQ(prompts(), (std::vector<std::string>{"Pets?", "Kind of pet?"}));
  EXPECT_FALSE(dialogs.asked[0].yes_in_place);
  EXPECT_EQ(tables->interview_active, 1);
  // The first run set this flag and nothing here clears it, so the walk itself has to reset it at
  // its start.
  EXPECT_FALSE(answers.review_requested);
  EXPECT_EQ(keyed(answers.asked),
            (Keyed{{"@1", "Ann"}, {"#7", "yes"}, {"@2", "Cat"}, {"@3", "May 1"}}));
}

TEST_F(Walks, PartChoiceOfTwinOptionsIsWrittenByNumber) {
  // "Same" would fit both options, so the response is recorded by number: index 1 is written as
  // "2" and adds the second part, 4.
  run("#3/#4 Term?\nSame\nSame\n", {choose(1)});
  EXPECT_EQ(keyed(answers.asked), (Keyed{{"#3/#4", "2"}}));
  EXPECT_EQ(parts(), Parts{4});
}

TEST(Replay, AssemblesFromResponsesOrNamesTheMissingQuestion) {
  TestDir dir;
  auto lines = std::make_unique<LineTable>();
  load_lines(dir.write("q.txt", "@1 Name?\n#10 Pets?\n#if 10\n@2 Which pet?\n#endif\n"), *lines,
             AUTHORED_FILE);
  auto tables = std::make_unique<InterviewTables>();

  // No closes the block, so the replay is complete without a response for "@2".
  ReplayOutcome o = replay_interview(*lines, *tables, responses({{"@1", "Ann"}, {"#10", "no"}}));
  EXPECT_TRUE(o.complete);
  EXPECT_EQ(tables->answer_count, 1);
  EXPECT_EQ(keyed(o.asked), (Keyed{{"@1", "Ann"}, {"#10", "no"}}));

  // The same tables are used again. Yes puts "@2" on the path, where it has no response.
  o = replay_interview(*lines, *tables, responses({{"@1", "Ann"}, {"#10", "yes"}}));
  EXPECT_FALSE(o.complete);
  EXPECT_EQ(o.missing_key, "@2");
  EXPECT_EQ(o.missing_prompt, "Which pet?");

  // A part choice without a response is missing too, not its first option.
  load_lines(dir.write("p.txt", "#1/#2 Term?\nOne\nTwo\n"), *lines, AUTHORED_FILE);
  // A choice dialog opens on option 0 when nothing is in place, so a replay has to tell that
  // default from a given answer.
  o = replay_interview(*lines, *tables, {});
  EXPECT_FALSE(o.complete);
  EXPECT_EQ(o.missing_key, "#1/#2");
}

TEST(Replay, UnusedResponsesOfAChangedQuestionnaire) {
  TestDir dir;
  auto lines = std::make_unique<LineTable>();
  load_lines(
      dir.write("q.txt",
                "@1 Name?\n@3 New question?\n#10 Pets?\n#if 10\n@2 Which pet?\n#endif\n!4 Rent?\n"),
      *lines, AUTHORED_FILE);
  // @9 is gone, @2 sits on a branch its answers close, !4 is refused; the
  // second @1 has no question to take it.
  const Responses given = responses({{"@1", "Ann"},
                                     {"@9", "gone"},
                                     {"#10", "no"},
                                     {"@2", "cat"},
                                     {"!4", "lots"},
                                     {"@1", "again"}});
  // Two of the six responses are used, "@1" and "#10". New question? comes between them without a
  // response, so the count has to go on past an unanswered question.
  EXPECT_EQ(unused_responses(*lines, given), 4);
  EXPECT_EQ(unused_responses(*lines, responses({{"@1", "Ann"}, {"#10", "yes"}, {"@2", "cat"}})), 0);
}

}  // namespace
