// Interrupted interviews: a lease cut off by kill -9 or by its terminal
// closing is offered again at the next start, continued with every answer
// in place, and saved as the uninterrupted interview saves it; a draft
// another pre_qlo is still writing is neither offered nor cleared away.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/pre_qlo_fixture.h"
#include "tests/harness/terminal.h"

namespace pre_qlo_test {
namespace {

using harness::Key;
using harness::Terminal;

constexpr std::string_view offer = "Continue the unfinished interview of";

void write_lease_package(const harness::TempDir& dir) {
  write_dos(dir, "pre_leg.sys", "guide.txt Guide\nlease.qst Residential Lease\n");
  write_dos(dir, "guide.txt", "Guide\n");
  write_dos(dir, "lease.qst",
            "#300\n@1 Name of the tenant\n!2 Monthly rent\n#301 Does the tenant keep a pet\n"
            "#if 301\n@3 Kind of pet\n#endif\n#302\n@4 Date of the lease\n");
  write_dos(dir, "300.arm", "Tenant: @1\n Rent: @2 (!2)\n");
  write_dos(dir, "301.arm", " Pet: @3\n");
  write_dos(dir, "302.arm", " Date: @4\n");
  write_dos(dir, "rev_leg.sys", "0.doc How to work with saved documents\n");
}

std::vector<std::string> drafts_in(const harness::TempDir& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir.path()))
    if (e.path().filename().string().find(".draft.") != std::string::npos)
      names.push_back(e.path().filename());
  return names;
}

class Drafts : public testing::Test {
 protected:
  void SetUp() override { write_lease_package(dir_); }
  std::unique_ptr<Terminal> start() {
    auto t = std::make_unique<Terminal>(options(dir_));
    EXPECT_TRUE(t->wait_for_text("Residential Lease")) << t->screen_text();
    return t;
  }
  // Up to the pet's kind, half typed.
  static void first_answers(Terminal& t) {
    choose(t, 1);
    answer(t, "Name of the tenant", "Ann Lee");
    answer(t, "Monthly rent", "950.00");
    pick(t, yes_no_prompt_row, "Does the tenant keep a pet", 0);
    ASSERT_TRUE(t.wait_for_text_at(answer_prompt_row, answer_col, "Kind of pet"))
        << t.screen_text();
    t.send_text("a c");
    ASSERT_TRUE(t.wait_for_text_at(answer_edit_row, answer_col, "a c")) << t.screen_text();
  }
  // A continued interview ends on the review of its answers.
  static void last_answers_and_save(Terminal& t, bool continued) {
    answer(t, "Kind of pet", "a cat");
    answer(t, "Date of the lease", "May 1");
    if (continued) make_document_from_review(t);
    ASSERT_TRUE(t.wait_for_text_at(document_row, document_col, "Tenant: Ann Lee"))
        << t.screen_text();
    t.send_text("s");
    ASSERT_TRUE(t.wait_for_text("Enter document description:")) << t.screen_text();
    t.send_text("Lease");
    t.send_key(Key::enter);
    ASSERT_TRUE(t.wait_for_gone("Enter document description:")) << t.screen_text();
    t.send_text("m");
    ASSERT_TRUE(t.wait_exit());
  }
  // The document an interview that nothing cut off saves.
  std::string uninterrupted() {
    harness::TempDir other;
    write_lease_package(other);
    Terminal t(options(other));
    EXPECT_TRUE(t.wait_for_text("Residential Lease"));
    choose(t, 1);
    answer(t, "Name of the tenant", "Ann Lee");
    answer(t, "Monthly rent", "950.00");
    pick(t, yes_no_prompt_row, "Does the tenant keep a pet", 0);
    last_answers_and_save(t, false);
    return other.read("1.doc");
  }

  harness::TempDir dir_;
};

TEST_F(Drafts, AnInterviewCutOffGoesOnWhereItWasAndSavesTheSameDocument) {
  const std::string expected = uninterrupted();
  ASSERT_FALSE(expected.empty());
  for (const bool hangup : {false, true}) {
    SCOPED_TRACE(hangup ? "terminal closed" : "kill -9");
    {
      auto t = start();
      first_answers(*t);
      if (hangup) {
        t->hang_up();
      } else {
        t->send_signal(SIGKILL);
      }
      ASSERT_TRUE(t->wait_exit());
    }
    EXPECT_EQ(drafts_in(dir_).size(), 2u);  // its lock file and its answers
    auto t = start();
    ASSERT_TRUE(t->wait_for_text(offer)) << t->screen_text();
    EXPECT_TRUE(t->wait_for_text("left on ")) << t->screen_text();
    t->send_key(Key::enter);  // Yes is marked
    // The first question without an answer, empty: only the typing was lost.
    ASSERT_TRUE(t->wait_for_text_at(answer_prompt_row, answer_col, "Kind of pet"))
        << t->screen_text();
    EXPECT_TRUE(t->wait_for_text_at(answer_edit_row, answer_col, "     "));
    last_answers_and_save(*t, true);
    EXPECT_EQ(dir_.read("1.doc"), expected);
    EXPECT_TRUE(drafts_in(dir_).empty());
    std::filesystem::remove(dir_.path() + "/1.doc");
    std::filesystem::remove(dir_.path() + "/1.ans");
    write_dos(dir_, "rev_leg.sys", "0.doc How to work with saved documents\n");
  }
}

// Two at once: the second neither offers nor clears the first's draft;
// once the first is gone, choosing the kind offers it, and No removes it.
TEST_F(Drafts, TheDraftOfARunningCopyIsItsOwnUntilItEnds) {
  auto first = start();
  first_answers(*first);
  auto second = start();
  ASSERT_TRUE(second->wait_quiet());
  EXPECT_FALSE(second->contains(offer));
  EXPECT_EQ(drafts_in(dir_).size(), 2u);
  first->send_signal(SIGKILL);
  ASSERT_TRUE(first->wait_exit());
  choose(*second, 1);
  ASSERT_TRUE(second->wait_for_text(offer)) << second->screen_text();
  second->send_key(Key::down);
  second->send_key(Key::enter);
  ASSERT_TRUE(second->wait_for_text_at(answer_prompt_row, answer_col, "Name of the tenant"))
      << second->screen_text();
  EXPECT_TRUE(drafts_in(dir_).empty());
}

}  // namespace
}  // namespace pre_qlo_test
