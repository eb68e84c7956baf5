// Every box that closes gives back exactly what it covered, at once: the
// screen after it is the screen before it, cell for cell, with no further
// key. Under xterm's entry and under screen's (no repeat, no erase with the
// background colour), whose writers take different ways.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "tests/e2e/pre_qlo_fixture.h"
#include "tests/e2e/rev_qlo_fixture.h"
#include "tests/e2e/same_screen.h"

namespace {

using e2e::expect_same_screen;
using e2e::snapshot;
using harness::Key;
using harness::Terminal;

constexpr const char* TERMS[] = {"xterm-256color", "screen"};

class ClosingBoxes : public rev_qlo_test::RevQlo {
 protected:
  void start_in(const char* term) {
    harness::Options o = options();
    o.term = term;
    this->term = std::make_unique<Terminal>(o);
    ASSERT_TRUE(this->term->wait_for_text(rev_qlo_test::LIST_TITLE)) << this->term->screen_text();
  }
  // Opens the box with `open`, waits for `shown`, closes it with `close`.
  void open_and_close(const std::function<void()>& open, std::string_view shown,
                      const std::function<void()>& close) {
    ASSERT_TRUE(term->wait_quiet());
    const auto before = snapshot(*term);
    open();
    ASSERT_TRUE(term->wait_for_text(shown)) << term->screen_text();
    close();
    ASSERT_TRUE(term->wait_for_gone(shown)) << term->screen_text();
    ASSERT_TRUE(term->wait_quiet());
    expect_same_screen(*term, before);
  }
};

TEST_F(ClosingBoxes, ThePrinterQuestionsTheNotePadAndItsHelp) {
  rev_qlo_test::write_documents(dir, 2);
  for (const char* name : TERMS) {
    SCOPED_TRACE(name);
    start_in(name);
    open_entry(1, "Document 2");
    open_and_close([&] { term->send_text("p"); }, rev_qlo_test::PRINTER_QUESTION,
                   [&] { term->send_key(Key::ESCAPE); });
    open_and_close(
        [&] {
          term->send_key(Key::F2);
          ASSERT_TRUE(term->wait_for_text(rev_qlo_test::PAD_TITLE));
          term->send_text("a note");
          ASSERT_TRUE(term->wait_for_text("a note"));
        },
        rev_qlo_test::PAD_TITLE, [&] { term->send_key(Key::F2); });
    term->send_key(Key::F2);
    ASSERT_TRUE(term->wait_for_text("a note"));
    open_and_close([&] { term->send_key(Key::F1); },
                   "HELP FOR THE NOTE PAD UTILITY:", [&] { term->send_text(" "); });
    open_and_close([&] { term->send_key(Key::F3); }, rev_qlo_test::PRINTER_QUESTION,
                   [&] { term->send_key(Key::ESCAPE); });
    term->send_key(Key::F2);
    term->send_text("m");
    ASSERT_TRUE(term->wait_exit());
  }
}

// The main menu's help, whose shadow lies over the legend's first row, also
// on a terminal larger than the screen.
TEST(ClosingBoxesDocmenu, TheHelpPanel) {
  harness::TempDir dir;
  for (const char* name : TERMS) {
    SCOPED_TRACE(name);
    harness::Options o;
    o.argv = {QUILLO_DOCMENU};
    o.env = {"QUILLO=" + dir.path() + "/"};
    o.term = name;
    o.rows = 40;
    o.cols = 120;
    Terminal t(o);
    ASSERT_TRUE(t.wait_for_text("PRESS ANY KEY TO CONTINUE")) << t.screen_text();
    t.send_text(" ");
    ASSERT_TRUE(t.wait_for_text("Quit to DOS"));
    ASSERT_TRUE(t.wait_quiet());
    const auto before = snapshot(t);
    t.send_key(Key::ENTER);
    ASSERT_TRUE(t.wait_for_text("Items may be selected")) << t.screen_text();
    t.send_key(Key::DOWN);
    ASSERT_TRUE(t.wait_for_gone("Items may be selected"));
    ASSERT_TRUE(t.wait_quiet());
    expect_same_screen(t, before);
  }
}

TEST(ClosingBoxesPreQlo, TheDescriptionDialogCancelled) {
  using namespace pre_qlo_test;
  for (const char* name : TERMS) {
    SCOPED_TRACE(name);
    // Each run in a package of its own: a run ended with the document
    // unsaved leaves its draft to be offered.
    harness::TempDir dir;
    write_package(dir);
    harness::Options o = options(dir);
    o.term = name;
    Terminal t(o);
    ASSERT_TRUE(t.wait_for_text("Short Note")) << t.screen_text();
    choose(t, 2);
    answer(t, "Text of the note", "hello");
    ASSERT_TRUE(t.wait_for_text("Note: hello")) << t.screen_text();
    ASSERT_TRUE(t.wait_quiet());
    const auto before = snapshot(t);
    t.send_text("s");
    ASSERT_TRUE(t.wait_for_text("Enter document description:")) << t.screen_text();
    t.send_key(Key::ESCAPE);
    ASSERT_TRUE(t.wait_for_gone("Enter document description:"));
    ASSERT_TRUE(t.wait_quiet());
    expect_same_screen(t, before);
  }
}

}  // namespace
