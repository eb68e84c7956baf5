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

constexpr int lease_entry = 5;
constexpr int review_top_border = 4;
constexpr int review_bottom_border = 21;
// The borders' marks as the screen holds them, in code page 437.
constexpr std::string_view more_above = "\x1e";
constexpr std::string_view more_below = "\x1f";

enum class Dialog { text, choice, yes_no };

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
    case Dialog::text:
      answer(t, s.prompt, s.typed);
      break;
    case Dialog::choice:
      pick(t, choice_prompt_row, s.prompt, s.downs);
      break;
    case Dialog::yes_no:
      pick(t, yes_no_prompt_row, s.prompt, s.downs);
      break;
  }
}

constexpr std::string_view person_or_business = "Is the landlord a person or a business?";
constexpr std::string_view second_tenant = "Does a second adult tenant sign the lease?";
constexpr std::string_view kind_of_business = "Kind of business and its state (e.g. an Ohio LLC)";
constexpr std::string_view second_name = "Full name of the second tenant";
constexpr std::string_view third_tenant = "Does a third adult tenant sign the lease?";

// The lease's questions in asking order; `business` and `two_tenants` open
// the blocks the review changes.
std::vector<Step> lease_walk(bool business, bool two_tenants) {
  std::vector<Step> walk{
      {Dialog::text, "Full name of the landlord", "Rita Moss"},
      {Dialog::text, "Landlord's address for notices and rent, with ZIP code", "5 Hill Rd, Troy"},
      {Dialog::choice, person_or_business, {}, business ? 1 : 0}};
  if (business) walk.push_back({Dialog::text, kind_of_business, "a New York LLC"});
  walk.push_back({Dialog::text, "Full name of the first tenant", "Ann Lee"});
  walk.push_back({Dialog::choice, second_tenant, {}, two_tenants ? 1 : 0});
  if (two_tenants) {
    walk.push_back({Dialog::text, second_name, "Bob Lee"});
    walk.push_back({Dialog::choice, third_tenant});
  }
  const Step rest[] = {
      {Dialog::text, "Address of the rented home, with unit number and ZIP code", "7 Elm St"},
      {Dialog::yes_no, "Was the home built before 1978?"},
      {Dialog::text, "Date of this lease (e.g. June 1, 2027)", "June 1, 2027"},
      {Dialog::choice, "Is the lease for a fixed term or month to month?"},
      {Dialog::text, "Date on which the tenancy begins (e.g. July 1, 2027)", "July 1, 2027"},
      {Dialog::text, "Date on which the fixed term ends (e.g. June 30, 2028)", "June 30, 2028"},
      {Dialog::text, "Monthly rent, in figures (e.g. 1,250.00)", "1,250.00"},
      {Dialog::text, "Day of the month on which rent is due (e.g. 1st)", "1st"},
      {Dialog::choice, "How is the rent paid? (typed: e.g. by money order)"},
      {Dialog::choice, "Charge a late fee when rent is paid late?"},
      {Dialog::choice, "Will the tenant pay a security deposit?"},
      {Dialog::text, "Amount of the security deposit, in figures", "1,250.00"},
      {Dialog::text, "Days after move-out to return the deposit (e.g. 21)", "21"},
      {Dialog::choice, "Who pays utilities? (typed: a clause like those offered)"},
      {Dialog::text, "Most people who may live in the home (e.g. 4)", "4"},
      {Dialog::choice, "Are pets allowed in the home?"},
      {Dialog::yes_no, "Forbid smoking in the home and on the property?"},
      {Dialog::choice, "Must the tenant carry renter's insurance?", {}, 1},
  };
  walk.insert(walk.end(), std::begin(rest), std::end(rest));
  return walk;
}

void walk_to_document(Terminal& t, const std::vector<Step>& walk) {
  choose(t, lease_entry);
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
  t.send_key(Key::enter);
  ASSERT_TRUE(t.wait_for_gone("Enter document description:")) << t.screen_text();
}

// Enter on the review's row `row` (counted from the top of the list).
void change_row(Terminal& t, int row) {
  ASSERT_TRUE(t.wait_for_text(review_title)) << t.screen_text();
  t.send_key(Key::home);
  for (int i = 0; i < row; ++i) t.send_key(Key::down);
  t.send_key(Key::enter);
}

bool border_shows(const Terminal& t, int row, std::string_view mark) {
  return t.row_text(row).find(mark) != std::string::npos;
}

TEST(AnswerReview, ALeaseChangedFromTheReviewIsTheLeaseOfADirectInterview) {
  TempDir dir;
  copy_shipped_package(dir);
  Terminal t(options(dir));
  ASSERT_TRUE(t.wait_for_text(list_title)) << t.screen_text();
  ASSERT_NO_FATAL_FAILURE(walk_to_document(t, lease_walk(true, true)));
  save(t, "Given at once");
  t.send_key(Key::escape);
  ASSERT_TRUE(t.wait_for_text(list_title)) << t.screen_text();

  // A new interview straight through ends on its document; E on it, and F10
  // at the first question, end on the review.
  ASSERT_NO_FATAL_FAILURE(walk_to_document(t, lease_walk(false, false)));
  EXPECT_FALSE(t.contains(review_title));
  t.send_text("e");
  ASSERT_TRUE(t.wait_for_text_at(answer_edit_row, answer_col, "Rita Moss")) << t.screen_text();
  t.send_key(Key::f10);
  ASSERT_TRUE(t.wait_for_text(review_title)) << t.screen_text();
  ASSERT_TRUE(t.wait_for_text("Make document")) << t.screen_text();
  // The path is longer than the list: it shows that it goes on below.
  EXPECT_TRUE(t.wait_for([&] { return border_shows(t, review_bottom_border, more_below); }))
      << t.screen_text();
  EXPECT_FALSE(border_shows(t, review_top_border, more_above));

  // The third answer: a business opens the block of its one question.
  change_row(t, 2);
  pick(t, choice_prompt_row, person_or_business, 1);
  answer(t, kind_of_business, "a New York LLC");
  ASSERT_TRUE(t.wait_for_text(review_title)) << t.screen_text();
  ASSERT_TRUE(t.wait_for_text("a New York LLC")) << t.screen_text();

  // A second tenant opens a block of two questions, the second of them the
  // yes/no for a third tenant, left at No.
  change_row(t, 5);
  pick(t, choice_prompt_row, second_tenant, 1);
  answer(t, second_name, "Bob Lee");
  pick(t, choice_prompt_row, third_tenant, 0);
  ASSERT_TRUE(t.wait_for_text(review_title)) << t.screen_text();
  ASSERT_TRUE(t.wait_for_text("Bob Lee")) << t.screen_text();
  t.send_key(Key::end);
  EXPECT_TRUE(t.wait_for([&] {
    return border_shows(t, review_top_border, more_above) &&
           !border_shows(t, review_bottom_border, more_below);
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
