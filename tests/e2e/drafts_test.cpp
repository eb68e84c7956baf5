// Interrupted interviews: a lease cut off by kill -9 or by its terminal
// closing is offered again at the next start, continued with every answer
// in place, and saved as the uninterrupted interview saves it; a draft
// another pre_qlo is still writing is neither offered nor cleared away.
#include <gtest/gtest.h>

#include <chrono>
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

constexpr std::string_view OFFER = "Continue the unfinished interview of";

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
    pick(t, YES_NO_PROMPT_ROW, "Does the tenant keep a pet", 0);
    ASSERT_TRUE(t.wait_for_text_at(ANSWER_PROMPT_ROW, ANSWER_COL, "Kind of pet"))
        << t.screen_text();
    t.send_text("a c");
    ASSERT_TRUE(t.wait_for_text_at(ANSWER_EDIT_ROW, ANSWER_COL, "a c")) << t.screen_text();
  }
  // A continued interview ends on the review of its answers.
  static void last_answers_and_save(Terminal& t, bool continued) {
    answer(t, "Kind of pet", "a cat");
    answer(t, "Date of the lease", "May 1");
    if (continued) make_document_from_review(t);
    ASSERT_TRUE(t.wait_for_text_at(DOCUMENT_ROW, DOCUMENT_COL, "Tenant: Ann Lee"))
        << t.screen_text();
    save_and_quit(t);
  }
  static void save(Terminal& t) {
    t.send_text("s");
    ASSERT_TRUE(t.wait_for_text("Enter document description:")) << t.screen_text();
    t.send_text("Lease");
    t.send_key(Key::ENTER);
    ASSERT_TRUE(t.wait_for_gone("Enter document description:")) << t.screen_text();
  }
  static void save_and_quit(Terminal& t) {
    save(t);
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
    pick(t, YES_NO_PROMPT_ROW, "Does the tenant keep a pet", 0);
    last_answers_and_save(t, false);
    return other.read("1.doc");
  }

  // The lease walked to its document, shown and not saved.
  static void whole_lease(Terminal& t) {
    choose(t, 1);
    answer(t, "Name of the tenant", "Ann Lee");
    answer(t, "Monthly rent", "950.00");
    pick(t, YES_NO_PROMPT_ROW, "Does the tenant keep a pet", 0);
    answer(t, "Kind of pet", "a cat");
    answer(t, "Date of the lease", "May 1");
    ASSERT_TRUE(t.wait_for_text_at(DOCUMENT_ROW, DOCUMENT_COL, "Tenant: Ann Lee"))
        << t.screen_text();
  }
  // A continued draft ends on the review of its answers; F10 makes the document.
  static void through_review(Terminal& t) {
    ASSERT_TRUE(t.wait_for_text("<< Review of the Answers >>")) << t.screen_text();
    t.send_key(Key::F10);
  }
  static void kill(std::unique_ptr<Terminal>& t) {
    t->send_signal(SIGKILL);
    ASSERT_TRUE(t->wait_exit());
    t.reset();
  }
  // pre_qlo before its catalogue shows: a draft's box may come first.
  std::unique_ptr<Terminal> start_unwaited() { return std::make_unique<Terminal>(options(dir_)); }
  std::unique_ptr<Terminal> start_rev_qlo() {
    harness::Options o = options(dir_);
    o.argv = {QUILLO_REV_QLO};
    auto t = std::make_unique<Terminal>(o);
    EXPECT_TRUE(t->wait_for_text("<< Work with Existing Document >>")) << t->screen_text();
    return t;
  }
  void write_draft(std::string_view stem, std::string_view answers, int age) const {
    dir_.write(std::string(".draft.") + std::string(stem), "");
    const std::string name = std::string(".draft.") + std::string(stem) + ".ans";
    dir_.write(name, answers);
    std::filesystem::last_write_time(
        dir_.path() + "/" + name,
        std::filesystem::file_time_type::clock::now() - std::chrono::hours(age));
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
    ASSERT_TRUE(t->wait_for_text(OFFER)) << t->screen_text();
    EXPECT_TRUE(t->wait_for_text("left on ")) << t->screen_text();
    t->send_key(Key::ENTER);  // Yes is marked
    // The first question without an answer, empty: only the typing was lost.
    ASSERT_TRUE(t->wait_for_text_at(ANSWER_PROMPT_ROW, ANSWER_COL, "Kind of pet"))
        << t->screen_text();
    EXPECT_TRUE(t->wait_for_text_at(ANSWER_EDIT_ROW, ANSWER_COL, "     "));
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
  EXPECT_FALSE(second->contains(OFFER));
  EXPECT_EQ(drafts_in(dir_).size(), 2u);
  first->send_signal(SIGKILL);
  ASSERT_TRUE(first->wait_exit());
  choose(*second, 1);
  ASSERT_TRUE(second->wait_for_text(OFFER)) << second->screen_text();
  second->send_key(Key::DOWN);
  second->send_key(Key::ENTER);
  ASSERT_TRUE(second->wait_for_text_at(ANSWER_PROMPT_ROW, ANSWER_COL, "Name of the tenant"))
      << second->screen_text();
  EXPECT_TRUE(drafts_in(dir_).empty());
}

// A document shown and not yet saved keeps its draft: cut off in the viewer,
// it comes back complete (on its review, no question asked again) and saves
// as the uninterrupted one does;
// leaving the viewer without saving (Cancel in the description dialog it
// offers) lets the draft go.
TEST_F(Drafts, ADocumentNotYetSavedComesBackAfterACrashAndGoesWhenLeftUnsaved) {
  const std::string expected = uninterrupted();
  for (const bool save : {true, false}) {
    SCOPED_TRACE(save ? "saved" : "left unsaved");
    auto t = start();
    whole_lease(*t);
    kill(t);
    EXPECT_EQ(drafts_in(dir_).size(), 2u);
    t = start();
    ASSERT_TRUE(t->wait_for_text(OFFER)) << t->screen_text();
    t->send_key(Key::ENTER);
    through_review(*t);  // no question asked again
    ASSERT_TRUE(t->wait_for_text_at(DOCUMENT_ROW, DOCUMENT_COL, "Tenant: Ann Lee"))
        << t->screen_text();
    if (save) {
      Drafts::save(*t);
      t->send_text("s");  // once this says so, the save is over
      ASSERT_TRUE(t->wait_for_text(ALREADY_SAVED)) << t->screen_text();
      EXPECT_TRUE(drafts_in(dir_).empty()) << "the draft goes once the document is saved";
      t->send_text("m");
      ASSERT_TRUE(t->wait_exit());
      EXPECT_EQ(dir_.read("1.doc"), expected);
    } else {
      t->send_key(Key::ESCAPE);
      ASSERT_TRUE(t->wait_for_text("Document has not been saved; Enter description:"))
          << t->screen_text();
      t->send_key(Key::TAB);
      t->send_key(Key::TAB);
      t->send_key(Key::ENTER);
      ASSERT_TRUE(t->wait_for_text(LIST_TITLE)) << t->screen_text();
      EXPECT_TRUE(drafts_in(dir_).empty());
      EXPECT_FALSE(dir_.exists("2.doc"));
    }
  }
}

// An edit by E in rev_qlo keeps a draft that names the document it edits:
// cut off, it is offered as that edit (by pre_qlo at its start, or by the
// next E on that document), continued where it was, and its save still asks
// whether it replaces that document.
class EditDrafts : public Drafts {
 protected:
  // A saved lease, then E in rev_qlo and the pet answer changed to No,
  // killed at the question after it.
  void cut_off_edit() {
    {
      auto t = start();
      whole_lease(*t);
      save_and_quit(*t);
    }
    old_document_ = dir_.read("1.doc");
    auto t = open_saved_lease();
    t->send_text("e");
    ASSERT_TRUE(t->wait_for_text_at(ANSWER_EDIT_ROW, ANSWER_COL, "Ann Lee")) << t->screen_text();
    t->send_key(Key::ENTER);
    ASSERT_TRUE(t->wait_for_text_at(ANSWER_EDIT_ROW, ANSWER_COL, "950.00")) << t->screen_text();
    t->send_key(Key::ENTER);
    pick(*t, YES_NO_PROMPT_ROW, "Does the tenant keep a pet", 1);  // now No
    ASSERT_TRUE(t->wait_for_text_at(ANSWER_PROMPT_ROW, ANSWER_COL, "Date of the lease"))
        << t->screen_text();
    kill(t);
    for (const std::string& name : drafts_in(dir_)) {
      if (name.ends_with(".ans")) {
        EXPECT_TRUE(dir_.read(name).starts_with("# edited from 1.doc\n")) << dir_.read(name);
      }
    }
  }
  std::unique_ptr<Terminal> open_saved_lease() {
    auto t = start_rev_qlo();
    t->send_key(Key::DOWN);
    t->send_key(Key::ENTER);
    EXPECT_TRUE(t->wait_for_text("Tenant: Ann Lee")) << t->screen_text();
    return t;
  }
  // Yes to the offer; the edit's document, saved in the place of 1.doc.
  void continue_and_replace(Terminal& t) {
    ASSERT_TRUE(t.wait_for_text("Continue the unfinished edit of 1.doc,")) << t.screen_text();
    t.send_key(Key::ENTER);
    through_review(t);
    ASSERT_TRUE(t.wait_for_text_at(DOCUMENT_ROW, DOCUMENT_COL, "Tenant: Ann Lee"))
        << t.screen_text();
    EXPECT_FALSE(t.contains("Pet:"));
    t.send_text("s");
    ASSERT_TRUE(t.wait_for_text("Replace the document it was edited from?")) << t.screen_text();
    t.send_key(Key::ENTER);
    ASSERT_TRUE(t.wait_for_text("Lease (edited)")) << t.screen_text();
    t.send_key(Key::ENTER);
    ASSERT_TRUE(t.wait_for_text("deleted documents as 1")) << t.screen_text();
    t.send_key(Key::ENTER);
    t.send_text("m");
    ASSERT_TRUE(t.wait_exit());
    EXPECT_EQ(dir_.read("deleted/1.doc"), old_document_);
    EXPECT_EQ(dir_.read("rev_leg.sys").find("1.doc"), std::string::npos);
    EXPECT_NE(dir_.read("rev_leg.sys").find("Lease (edited)\r\n"), std::string::npos);
    EXPECT_TRUE(drafts_in(dir_).empty());
  }

  std::string old_document_;
};

TEST_F(EditDrafts, PreQloOffersAnEditCutOffAsAnEditOfItsDocument) {
  ASSERT_NO_FATAL_FAILURE(cut_off_edit());
  auto t = start_unwaited();
  continue_and_replace(*t);
}

TEST_F(EditDrafts, TheNextEOnTheDocumentOffersItsEditCutOff) {
  ASSERT_NO_FATAL_FAILURE(cut_off_edit());
  auto t = open_saved_lease();
  t->send_text("e");
  continue_and_replace(*t);
}

// Several drafts left behind are offered in turn, newest first, at the
// start; one whose kind has left the catalogue is named and cleared away,
// as is one that cannot be read, and one written before drafts named an
// edit continues as a new interview.
TEST_F(Drafts, EveryDraftLeftIsOfferedInTurnAndOneOfAKindGoneIsClearedAway) {
  write_draft("DDDDDD", "kind = lease.qst\nno answer here\n", 0);
  write_draft("AAAAAA", "kind = gone.qst\n@1 = Old\n", 1);
  write_draft("BBBBBB", "kind = lease.qst\n@1 = Bob Roe\n", 2);
  write_draft("CCCCCC", "kind = lease.qst\n@1 = Cy Poe\n!2 = 10.00\n", 3);
  auto t = start_unwaited();
  ASSERT_TRUE(t->wait_for_text("its answers cannot be read.")) << t->screen_text();
  t->send_key(Key::ENTER);
  ASSERT_TRUE(t->wait_for_text("An unfinished interview of gone.qst")) << t->screen_text();
  EXPECT_TRUE(t->contains("is no longer in the catalogue."));
  t->send_key(Key::ENTER);
  ASSERT_TRUE(t->wait_for_text(OFFER)) << t->screen_text();
  t->send_key(Key::DOWN);  // No: the newer lease goes
  t->send_key(Key::ENTER);
  ASSERT_TRUE(t->wait_for_text(OFFER)) << t->screen_text();
  t->send_key(Key::ENTER);
  pick(*t, YES_NO_PROMPT_ROW, "Does the tenant keep a pet", 1);
  answer(*t, "Date of the lease", "May 1");
  through_review(*t);
  ASSERT_TRUE(t->wait_for_text_at(DOCUMENT_ROW, DOCUMENT_COL, "Tenant: Cy Poe"))
      << t->screen_text();
  t->send_key(Key::ESCAPE);
  ASSERT_TRUE(t->wait_for_text("Document has not been saved; Enter description:"));
  t->send_text("Cy");
  t->send_key(Key::ENTER);
  ASSERT_TRUE(t->wait_for_text(LIST_TITLE)) << t->screen_text();
  EXPECT_FALSE(t->contains(OFFER));
  EXPECT_TRUE(drafts_in(dir_).empty());
  EXPECT_NE(dir_.read("1.doc").find("Rent: 10.00"), std::string::npos) << dir_.read("1.doc");
}

}  // namespace
}  // namespace pre_qlo_test
