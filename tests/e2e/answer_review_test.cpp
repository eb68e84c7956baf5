// The review of the answers over the shipped lease: an edit ends on the
// review, a change there asks only the questions of the block it opens and
// comes back, and the document made from the review is the one a direct
// interview with the same answers makes.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/e2e/pre_qlo_fixture.h"
#include "tests/harness/terminal.h"

namespace pre_qlo_test {
namespace {

using harness::Key;
using harness::TempDir;
using harness::Terminal;

constexpr int LEASE_ENTRY = 5;
constexpr int REVIEW_TOP_BORDER = 4;
constexpr int REVIEW_BOTTOM_BORDER = 21;
// The borders' marks as the screen holds them, in code page 437.
constexpr std::string_view MORE_ABOVE = "\x1e";
constexpr std::string_view MORE_BELOW = "\x1f";

enum class Dialog { TEXT, CHOICE, YES_NO };

// One question of the walk and what the user gives: the text typed, or how
// many times Down moves the mark from the first option.
struct Step {
  Dialog dialog;
  std::string_view prompt;
  std::string_view typed = {};
  int downs = 0;
};

void give(Terminal& t, const Step& s) {
  switch (s.dialog) {
    case Dialog::TEXT:
      answer(t, s.prompt, s.typed);
      break;
    case Dialog::CHOICE:
      pick(t, CHOICE_PROMPT_ROW, s.prompt, s.downs);
      break;
    case Dialog::YES_NO:
      pick(t, YES_NO_PROMPT_ROW, s.prompt, s.downs);
      break;
  }
}

constexpr std::string_view PERSON_OR_BUSINESS = "Is the landlord a person or a business?";
constexpr std::string_view SECOND_TENANT = "Does a second adult tenant sign the lease?";
constexpr std::string_view KIND_OF_BUSINESS = "Kind of business and its state (e.g. an Ohio LLC)";
constexpr std::string_view SECOND_NAME = "Full name of the second tenant";
constexpr std::string_view THIRD_TENANT = "Does a third adult tenant sign the lease?";

// The lease's questions in asking order; `business` and `two_tenants` open
// the blocks the review changes.
std::vector<Step> lease_walk(bool business, bool two_tenants) {
  std::vector<Step> walk{
      {Dialog::TEXT, "Full name of the landlord", "Rita Moss"},
      {Dialog::TEXT, "Landlord's address for notices and rent, with ZIP code", "5 Hill Rd, Troy"},
      {Dialog::CHOICE, PERSON_OR_BUSINESS, {}, business ? 1 : 0}};
  if (business) walk.push_back({Dialog::TEXT, KIND_OF_BUSINESS, "a New York LLC"});
  walk.push_back({Dialog::TEXT, "Full name of the first tenant", "Ann Lee"});
  walk.push_back({Dialog::CHOICE, SECOND_TENANT, {}, two_tenants ? 1 : 0});
  if (two_tenants) {
    walk.push_back({Dialog::TEXT, SECOND_NAME, "Bob Lee"});
    walk.push_back({Dialog::CHOICE, THIRD_TENANT});
  }
  const Step rest[] = {
      {Dialog::TEXT, "Address of the rented home, with unit number and ZIP code", "7 Elm St"},
      {Dialog::YES_NO, "Was the home built before 1978?"},
      {Dialog::TEXT, "Date of this lease (e.g. June 1, 2027)", "June 1, 2027"},
      {Dialog::CHOICE, "Is the lease for a fixed term or month to month?"},
      {Dialog::TEXT, "Date on which the tenancy begins (e.g. July 1, 2027)", "July 1, 2027"},
      {Dialog::TEXT, "Date on which the fixed term ends (e.g. June 30, 2028)", "June 30, 2028"},
      {Dialog::TEXT, "Monthly rent, in figures (e.g. 1,250.00)", "1,250.00"},
      {Dialog::TEXT, "Day of the month on which rent is due (e.g. 1st)", "1st"},
      {Dialog::CHOICE, "How is the rent paid? (typed: e.g. by money order)"},
      {Dialog::CHOICE, "Charge a late fee when rent is paid late?"},
      {Dialog::CHOICE, "Will the tenant pay a security deposit?"},
      {Dialog::TEXT, "Amount of the security deposit, in figures", "1,250.00"},
      {Dialog::TEXT, "Days after move-out to return the deposit (e.g. 21)", "21"},
      {Dialog::CHOICE, "Who pays utilities? (typed: a clause like those offered)"},
      {Dialog::TEXT, "Most people who may live in the home (e.g. 4)", "4"},
      {Dialog::CHOICE, "Are pets allowed in the home?"},
      {Dialog::YES_NO, "Forbid smoking in the home and on the property?"},
      {Dialog::CHOICE, "Must the tenant carry renter's insurance?", {}, 1},
  };
  walk.insert(walk.end(), std::begin(rest), std::end(rest));
  return walk;
}

void walk_to_document(Terminal& t, const std::vector<Step>& walk) {
  choose(t, LEASE_ENTRY);
  for (const Step& s : walk) {
    give(t, s);
    if (testing::Test::HasFatalFailure()) return;
  }
  ASSERT_TRUE(t.wait_for_text("RESIDENTIAL LEASE")) << t.screen_text();
  ASSERT_TRUE(t.wait_for_text("Page up/down")) << t.screen_text();
}

void save(Terminal& t, std::string_view description) {
  t.send_text("s");
  ASSERT_TRUE(t.wait_for_text("Enter document description:")) << t.screen_text();
  t.send_text(description);
  t.send_key(Key::ENTER);
  ASSERT_TRUE(t.wait_for_gone("Enter document description:")) << t.screen_text();
}

// Enter on the review's row `row` (counted from the top of the list).
void change_row(Terminal& t, int row) {
  ASSERT_TRUE(t.wait_for_text(REVIEW_TITLE)) << t.screen_text();
  t.send_key(Key::HOME);
  for (int i = 0; i < row; ++i) t.send_key(Key::DOWN);
  t.send_key(Key::ENTER);
}

bool border_shows(const Terminal& t, int row, std::string_view mark) {
  return t.row_text(row).find(mark) != std::string::npos;
}

TEST(AnswerReview, ALeaseChangedFromTheReviewIsTheLeaseOfADirectInterview) {
  TempDir dir;
  copy_shipped_package(dir);
  Terminal t(options(dir));
  ASSERT_TRUE(t.wait_for_text(LIST_TITLE)) << t.screen_text();
  ASSERT_NO_FATAL_FAILURE(walk_to_document(t, lease_walk(true, true)));
  save(t, "Given at once");
  t.send_key(Key::ESCAPE);
  ASSERT_TRUE(t.wait_for_text(LIST_TITLE)) << t.screen_text();

  // A new interview straight through ends on its document; E on it, and F10
  // at the first question, end on the review.
  ASSERT_NO_FATAL_FAILURE(walk_to_document(t, lease_walk(false, false)));
  EXPECT_FALSE(t.contains(REVIEW_TITLE));
  t.send_text("e");
  ASSERT_TRUE(t.wait_for_text_at(ANSWER_EDIT_ROW, ANSWER_COL, "Rita Moss")) << t.screen_text();
  t.send_key(Key::F10);
  ASSERT_TRUE(t.wait_for_text(REVIEW_TITLE)) << t.screen_text();
  ASSERT_TRUE(t.wait_for_text("Make document")) << t.screen_text();
  // The path is longer than the list: it shows that it goes on below.
  EXPECT_TRUE(t.wait_for([&] { return border_shows(t, REVIEW_BOTTOM_BORDER, MORE_BELOW); }))
      << t.screen_text();
  EXPECT_FALSE(border_shows(t, REVIEW_TOP_BORDER, MORE_ABOVE));

  // The third answer: a business opens the block of its one question.
  change_row(t, 2);
  pick(t, CHOICE_PROMPT_ROW, PERSON_OR_BUSINESS, 1);
  answer(t, KIND_OF_BUSINESS, "a New York LLC");
  ASSERT_TRUE(t.wait_for_text(REVIEW_TITLE)) << t.screen_text();
  ASSERT_TRUE(t.wait_for_text("a New York LLC")) << t.screen_text();

  // A second tenant opens a block of two questions, the second of them the
  // yes/no for a third tenant, left at No.
  change_row(t, 5);
  pick(t, CHOICE_PROMPT_ROW, SECOND_TENANT, 1);
  answer(t, SECOND_NAME, "Bob Lee");
  pick(t, CHOICE_PROMPT_ROW, THIRD_TENANT, 0);
  ASSERT_TRUE(t.wait_for_text(REVIEW_TITLE)) << t.screen_text();
  ASSERT_TRUE(t.wait_for_text("Bob Lee")) << t.screen_text();
  t.send_key(Key::END);
  EXPECT_TRUE(t.wait_for([&] {
    return border_shows(t, REVIEW_TOP_BORDER, MORE_ABOVE) &&
           !border_shows(t, REVIEW_BOTTOM_BORDER, MORE_BELOW);
  })) << t.screen_text();

  make_document_from_review(t);
  ASSERT_TRUE(t.wait_for_text("RESIDENTIAL LEASE")) << t.screen_text();
  save(t, "Changed from the review");
  t.send_text("m");
  ASSERT_TRUE(t.wait_exit());
  ASSERT_TRUE(dir.exists("2.doc"));
  EXPECT_EQ(dir.read("2.doc"), dir.read("1.doc"));
  EXPECT_EQ(dir.read("2.ans"), dir.read("1.ans"));
  EXPECT_NE(dir.read("2.doc").find("Bob Lee"), std::string::npos);
}

}  // namespace
}  // namespace pre_qlo_test
