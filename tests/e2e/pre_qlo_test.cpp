// pre_qlo end to end: whole interviews by keys, the viewer's moves and
// commands, saving with its register line, and the ways out.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/pre_qlo_fixture.h"
#include "tests/harness/privilege.h"
#include "tests/harness/terminal.h"

namespace {

using harness::Key;
using harness::Terminal;
using harness::TempDir;
using namespace pre_qlo_test;

constexpr std::string_view CTRL_2{"\0", 1};

class PreQlo : public testing::Test {
 protected:
  void start(int guide_lines = 5) {
    write_package(dir_, guide_lines);
    term_ = std::make_unique<Terminal>(options(dir_));
    ASSERT_TRUE(term_->wait_for_text("Bill of Sale")) << term_->screen_text();
  }
  Terminal& term() { return *term_; }

  void choose(int entry) { pre_qlo_test::choose(term(), entry); }
  void expect_prompt(int row, std::string_view prompt) {
    ASSERT_TRUE(term().wait_for_text_at(row, QUESTION_TEXT_COL, prompt)) << term().screen_text();
  }
  void answer(std::string_view prompt, std::string_view text) { pre_qlo_test::answer(term(), prompt, text); }
  void pick(int row, std::string_view prompt, int downs) { pre_qlo_test::pick(term(), row, prompt, downs); }
  void walk_sale() { pre_qlo_test::walk_sale(term()); }
  void save_as(std::string_view description) {
    term().send_text("s");
    ASSERT_TRUE(term().wait_for_text("Enter document description:")) << term().screen_text();
    term().send_text(description);
    ASSERT_TRUE(term().wait_for_text(description));
    term().send_key(Key::ENTER);
    expect_back_in_viewer();
  }
  // The viewer paints its legend again only once the save is done.
  void expect_back_in_viewer() {
    ASSERT_TRUE(term().wait_for_text("Page up/down")) << term().screen_text();
  }
  // Escape is sent alone: the next byte must not arrive while the kit still
  // waits to see whether an Alt key is coming.
  void send_escape() {
    term().send_key(Key::ESCAPE);
    term().wait_quiet(std::chrono::milliseconds(300));
  }
  void expect_exit(int code) {
    ASSERT_TRUE(term().wait_exit());
    EXPECT_EQ(term().exit_code(), code);
    EXPECT_TRUE(term().terminal_restored());
  }

  TempDir dir_;
  std::unique_ptr<Terminal> term_;
};

constexpr std::string_view SALE_DOCUMENT =
    "Seller: Ann Lee \r\n"
    " Price: 1,250.00 \r\n"
    " In words: one thousand two hundred fifty & no/100 \r\n"
    " Colour: Blue \r\n"
    " Warranty: one year \r\n"
    " Ship to: 1 Main St \r\n";

TEST_F(PreQlo, AWholeInterviewIsSavedAsTheNextDocumentWithItsRegisterLine) {
  start();
  walk_sale();
  EXPECT_EQ(term().cell(DOCUMENT_ROW, DOCUMENT_COL).attr, 0x1E) << "document text";
  EXPECT_TRUE(term().wait_for_text_at(4, 33, "Bill of Sale")) << "the title, centred";
  EXPECT_EQ(term().cell(4, 33).attr, 0x1B) << "title";
  save_as("Sale to Bob, 3 items");
  EXPECT_EQ(dir_.read("1.doc"), SALE_DOCUMENT);
  EXPECT_EQ(dir_.read("rev_leg.sys"),
            "0.doc How to work with saved documents\r\n1.doc Sale to Bob, 3 items\r\n");

  // A second save of the same document only shows the notice, which goes
  // by the clock: the Escape pressed meanwhile waits in the keyboard buffer,
  // and a saved document then leaves without a dialog.
  term().send_text("S");
  ASSERT_TRUE(term().wait_for_text(ALREADY_SAVED)) << term().screen_text();
  term().send_key(Key::ESCAPE);
  ASSERT_TRUE(term().wait_for_gone(ALREADY_SAVED));
  ASSERT_TRUE(term().wait_for_text(LIST_TITLE)) << term().screen_text();
  EXPECT_FALSE(term().contains("Enter description:"));

  // The next document is numbered after the last register line.
  choose(2);
  answer("Text of the note", "Pay Bob");
  ASSERT_TRUE(term().wait_for_text_at(DOCUMENT_ROW, DOCUMENT_COL, "Note: Pay Bob"));
  save_as("Reminder");
  EXPECT_EQ(dir_.read("2.doc"), "Note: Pay Bob \r\n");
  EXPECT_EQ(dir_.read("rev_leg.sys"),
            "0.doc How to work with saved documents\r\n1.doc Sale to Bob, 3 items\r\n"
            "2.doc Reminder\r\n");
  term().send_text("m");
  expect_exit(0);
}

// The note pad covers the legend rows and the viewer blanks its legend
// under them; the legend is back once F2 leaves the pad.
TEST_F(PreQlo, TheNotePadFromADocumentGivesTheLegendBackWhenItCloses) {
  start();
  walk_sale();
  expect_back_in_viewer();
  term().send_text("n");
  ASSERT_TRUE(term().wait_for_text("NOTE PAD")) << term().screen_text();
  ASSERT_TRUE(term().wait_for_gone("Page up/down")) << term().screen_text();
  term().send_key(Key::F2);
  ASSERT_TRUE(term().wait_for_gone("NOTE PAD"));
  expect_back_in_viewer();
}

TEST_F(PreQlo, TheOtherBranchesTypedColourNoWarrantyAndNoDelivery) {
  start();
  choose(1);
  // The answer dialog's colours: window, prompt, edit area.
  ASSERT_TRUE(term().wait_for_text_at(18, BUTTON_COL_CONTINUE, "Continue"));
  EXPECT_EQ(term().cell(8, 1 + 36 - 6).attr, 0x1F) << "heading";
  EXPECT_EQ(term().cell(ANSWER_PROMPT_ROW, ANSWER_COL).attr, 0x1E) << "prompt";
  EXPECT_EQ(term().cell(ANSWER_EDIT_ROW, ANSWER_COL).attr, 0x4F) << "edit area";
  // An amount with one decimal, a comma out of place or more than the words
  // can say is refused with a word on what an amount looks like, the text
  // kept for mending, and the same dialog waits.
  answer("Name of the seller", "Ann Lee");
  for (const std::string refused : {"12.5", "12,00.00", "99999999999999999999999.00"}) {
    SCOPED_TRACE(refused);
    answer("Price in dollars", refused);
    ASSERT_TRUE(term().wait_for_text("Type an amount such as 1,250.00")) << term().screen_text();
    EXPECT_EQ(term().text_at(ANSWER_EDIT_ROW, ANSWER_COL, 40).substr(0, refused.size()), refused);
    for (std::size_t i = 0; i < refused.size(); ++i) term().send_key(Key::BACKSPACE);
    ASSERT_TRUE(term().wait_for_text_at(ANSWER_EDIT_ROW, ANSWER_COL, std::string(40, ' ')))
        << term().screen_text();
  }
  answer("Price in dollars", "12.50");

  // The choice dialog: options at rows 5, 7 and 10 of the window (a
  // continuation line under Blue), the buttons at row 13.
  expect_prompt(CHOICE_PROMPT_ROW, "Colour of the goods");
  // The prompt may show before the form has drawn its fields, which reach
  // the screen from the top down.
  ASSERT_TRUE(term().wait_for_text_at(17, BUTTON_COL_CONTINUE, "Continue")) << term().screen_text();
  EXPECT_EQ(term().text_at(9, 7, 3), "Red");
  EXPECT_EQ(term().text_at(11, 7, 4), "Blue");
  EXPECT_EQ(term().text_at(12, 7, 18), "a deep shade of it");
  EXPECT_EQ(term().text_at(14, 7, 12), "Other colour");
  // The heading is centred on column 36 of the window.
  EXPECT_EQ(term().text_at(5, 1 + 36 - 6, 12), "Bill of Sale");

  // The last option opens an answer dialog with the same prompt.
  term().send_key(Key::DOWN);
  term().send_key(Key::DOWN);
  term().send_key(Key::ENTER);
  answer("Colour of the goods", "Forest green");
  pick(YES_NO_PROMPT_ROW, "Include a warranty", 1);
  pick(CHOICE_PROMPT_ROW, "How are the goods delivered", 2);
  ASSERT_TRUE(term().wait_for_text_at(DOCUMENT_ROW, DOCUMENT_COL, "Seller: Ann Lee"));
  save_as("Green goods");
  EXPECT_EQ(dir_.read("1.doc"),
            "Seller: Ann Lee \r\n"
            " Price: 12.50 \r\n"
            " In words: twelve & 50/100 \r\n"
            " Colour: Forest green \r\n");
  term().send_text("X");
  expect_exit(1);
}

// A character code page 437 cannot hold is typed as its plain stand-in, or
// refused with the bell when it has none; never dropped without a sign.
TEST_F(PreQlo, TypedCharactersWithoutAPcCodeBecomeTheirStandInOrRingTheBell) {
  start();
  choose(2);
  ASSERT_TRUE(term().wait_for_text_at(ANSWER_PROMPT_ROW, ANSWER_COL, "Text of the note"))
      << term().screen_text();
  term().send_text("Jos\u00e9 M\u00fcller \u20ac5 \u201cpaid\u201d \u2013 done\u2026");
  const std::string typed = "Jos\x82 M\x81ller EUR5 \"paid\" - done...";
  ASSERT_TRUE(term().wait_for_text_at(ANSWER_EDIT_ROW, ANSWER_COL, typed)) << term().screen_text();
  const int bells = term().bells();
  term().send_text("\u2603");  // a snowman: no stand-in
  ASSERT_TRUE(term().wait_for([&] { return term().bells() > bells; })) << term().screen_text();
  term().send_text("!");
  ASSERT_TRUE(term().wait_for_text_at(ANSWER_EDIT_ROW, ANSWER_COL, typed + "!"));
  term().send_key(Key::ENTER);
  ASSERT_TRUE(term().wait_for_text_at(DOCUMENT_ROW, DOCUMENT_COL, "Note: " + typed + "!"))
      << term().screen_text();
  save_as("Stand-ins");
  EXPECT_EQ(dir_.read("1.doc").substr(0, 6 + typed.size() + 1), "Note: " + typed + "!");
}

TEST_F(PreQlo, Ctrl2OrCancelEndsTheInterviewAndNothingIsShown) {
  start();
  choose(1);
  answer("Name of the seller", "Ann Lee");
  ASSERT_TRUE(term().wait_for_text_at(ANSWER_PROMPT_ROW, ANSWER_COL, "Price in dollars"));
  term().send_bytes(CTRL_2);
  // An answer is given: Ctrl-2 asks before it is thrown away, as Cancel does.
  ASSERT_TRUE(term().wait_for_text("Discard the answers given so far?")) << term().screen_text();
  term().send_key(Key::UP);
  term().send_key(Key::ENTER);
  ASSERT_TRUE(term().wait_for_gone("Price in dollars")) << term().screen_text();
  ASSERT_TRUE(term().wait_for_text(LIST_TITLE));

  // Cancel from the text field: Tab onto Continue, Tab onto Cancel, Enter.
  choose(1);
  ASSERT_TRUE(term().wait_for_text_at(ANSWER_PROMPT_ROW, ANSWER_COL, "Name of the seller"));
  term().send_key(Key::TAB);
  term().send_key(Key::TAB);
  term().send_key(Key::ENTER);
  ASSERT_TRUE(term().wait_for_gone("Name of the seller")) << term().screen_text();
  ASSERT_TRUE(term().wait_for_text(LIST_TITLE));
  send_escape();
  expect_exit(0);
  EXPECT_FALSE(dir_.exists("1.doc"));
}

// A questionnaire whose choice cannot be shown whole is not half drawn: the
// user hears why and the interview ends.
TEST_F(PreQlo, AChoiceTooLongForItsDialogEndsTheInterviewWithAMessage) {
  start();
  choose(3);
  ASSERT_TRUE(term().wait_for_text("This question does not fit its dialog;")) << term().screen_text();
  term().send_text(" ");
  ASSERT_TRUE(term().wait_for_text(LIST_TITLE)) << term().screen_text();
  EXPECT_FALSE(term().contains("Pick one"));
}

TEST_F(PreQlo, EscapeOnAnUnsavedDocumentOffersTheSaveAndCancelLeavesWithout) {
  start();
  walk_sale();
  send_escape();
  ASSERT_TRUE(term().wait_for_text("Document has not been saved; Enter description:"))
      << term().screen_text();
  term().send_key(Key::TAB);
  term().send_key(Key::TAB);
  term().send_key(Key::ENTER);
  ASSERT_TRUE(term().wait_for_text(LIST_TITLE)) << term().screen_text();
  EXPECT_FALSE(dir_.exists("1.doc"));
  EXPECT_EQ(dir_.read("rev_leg.sys"), "0.doc How to work with saved documents\r\n");

  // 'M' on an unsaved document offers the save too; Escape in the dialog
  // discards it and the program goes back to the menu.
  walk_sale();
  term().send_text("M");
  ASSERT_TRUE(term().wait_for_text("Document has not been saved; Enter description:"));
  send_escape();
  expect_exit(0);
  EXPECT_FALSE(dir_.exists("1.doc"));
}

TEST_F(PreQlo, ADescriptionWithoutLetterOrDigitIsNotTaken) {
  start();
  walk_sale();
  term().send_text("s");
  ASSERT_TRUE(term().wait_for_text("Enter document description:"));
  term().send_text("-- !! --");
  ASSERT_TRUE(term().wait_for_text("-- !! --"));
  term().send_key(Key::ENTER);
  // The dialog stays with the text as typed; the editor starts again at its
  // first character.
  term().send_text("x");
  ASSERT_TRUE(term().wait_for_text("x-- !! --")) << term().screen_text();
  term().send_key(Key::ENTER);
  expect_back_in_viewer();
  EXPECT_EQ(dir_.read("rev_leg.sys"),
            "0.doc How to work with saved documents\r\n1.doc x-- !! --\r\n");
}

// The register cannot be opened (a directory of that name: tests run as
// root, so permissions would not stop the write): the save says so and the
// document stays unsaved, so 'S' asks for a description again.
TEST_F(PreQlo, AFailedSaveSaysWhyAndLeavesTheDocumentUnsaved) {
  start();
  std::filesystem::remove(dir_.path() + "/rev_leg.sys");
  std::filesystem::create_directory(dir_.path() + "/rev_leg.sys");
  walk_sale();
  term().send_text("s");
  ASSERT_TRUE(term().wait_for_text("Enter document description:")) << term().screen_text();
  term().send_text("Lost");
  ASSERT_TRUE(term().wait_for_text("Lost"));
  term().send_key(Key::ENTER);
  ASSERT_TRUE(term().wait_for_text("The document was not saved.")) << term().screen_text();
  // The box's lines arrive in one update or in several: wait for the second.
  EXPECT_TRUE(term().wait_for_text("rev_leg.sys: a folder has that name."));
  term().send_text(" ");
  ASSERT_TRUE(term().wait_for_gone("The document was not saved."));
  EXPECT_FALSE(dir_.exists("1.doc"));

  term().send_text("s");
  ASSERT_TRUE(term().wait_for_text("Enter document description:")) << term().screen_text();
  EXPECT_FALSE(term().contains(ALREADY_SAVED));
  send_escape();
  ASSERT_TRUE(term().wait_for_gone("Enter document description:"));
  term().send_text("x");
  ASSERT_TRUE(term().wait_for_text("Document has not been saved; Enter description:"));
  send_escape();
  expect_exit(1);
}

// A file system with room for the document but not for its register line:
// a tmpfs of its own (in a user and mount namespace) sized to what the
// package takes plus a page for the document, one for its answers and one
// for the interview's draft, which stays until the document is saved, with
// a register that ends 6 bytes short of a page. The line is cut off there,
// rolled back, and the document's files go.
TEST_F(PreQlo, ASaveWithNoRoomForItsRegisterLineLeavesTheRegisterAsItWas) {
  QUILLO_SKIP_WITHOUT(harness::missing_user_mount_namespace());
  write_package(dir_);
  std::string reg = "0.doc How to work with saved documents\r\n";
  for (int k = 1; reg.size() < 4000; ++k) reg += std::to_string(k) + ".doc Filler\r\n";
  reg += "99.doc " + std::string(4090 - reg.size() - 9, 'x') + "\r\n";
  ASSERT_EQ(reg.size(), 4090u);
  dir_.write("rev_leg.sys", reg);
  TempDir mounted;
  TempDir out;
  harness::Options o = options(dir_);
  o.env = {"QUILLO=" + e2e::quillo_dir(mounted.path())};
  o.cwd = mounted.path();
  o.argv = {"/usr/bin/unshare",
            "-Urm",
            "/bin/sh",
            "-c",
            "mount -t tmpfs -o size=1m tmpfs \"$1\" && cp -a \"$2\"/. \"$1\"/ &&"
            " used=$(df --output=used -B4096 \"$1\" | tail -n 1) &&"
            " mount -o remount,size=$(( (used + 3) * 4096 )) \"$1\" || exit 99;"
            " \"$3\"; code=$?; cp -a \"$1\"/. \"$4\"/; exit $code",
            "sh",
            mounted.path(),
            dir_.path(),
            QUILLO_PRE_QLO,
            out.path()};
  term_ = std::make_unique<Terminal>(o);
  ASSERT_TRUE(term_->wait_for_text("Bill of Sale")) << term_->screen_text()
                                                    << "\nexit " << term_->exit_code().value_or(-1);
  walk_sale();
  term().send_text("s");
  ASSERT_TRUE(term().wait_for_text("Enter document description:")) << term().screen_text();
  term().send_text("Lost");
  ASSERT_TRUE(term().wait_for_text("Lost"));
  term().send_key(Key::ENTER);
  ASSERT_TRUE(term().wait_for_text("The document was not saved.")) << term().screen_text();
  ASSERT_TRUE(term().wait_for_text("rev_leg.sys: the disk is full.")) << term().screen_text();
  term().send_text(" ");
  ASSERT_TRUE(term().wait_for_gone("The document was not saved."));
  term().send_text("m");
  ASSERT_TRUE(term().wait_for_text("Document has not been saved; Enter description:"));
  send_escape();
  expect_exit(0);
  EXPECT_EQ(out.read("rev_leg.sys"), reg);
  for (const auto& e : std::filesystem::directory_iterator(out.path())) {
    const std::string name = e.path().filename();
    EXPECT_TRUE(dir_.exists(name)) << name << " was left by the failed save";
  }
}

// "Line 01" ... as the guide of numbered_lines holds them.
std::string line_text(int index) {
  return numbered_lines(index + 1).substr(8 * static_cast<std::size_t>(index), 7);
}

struct ScrollStep {
  Key key;
  int top;  // the first line shown after the key, counted from 0
};

// The information view of 17 and of 40 lines, key after key; a short one
// never moves.
TEST(PreQloScrolling, PagesAndLinesShowTheLinesOfTheMoves) {
  for (const auto& [lines, steps] : std::vector<std::pair<int, std::vector<ScrollStep>>>{
           {17,
            {{Key::PGDN, 1},
             {Key::PGUP, 0},
             {Key::DOWN, 1},
             {Key::DOWN, 1},
             {Key::UP, 0},
             {Key::UP, 0},
             {Key::END, 1},
             {Key::HOME, 0}}},
           {40,
            {{Key::PGDN, 15},
             {Key::PGDN, 24},
             {Key::PGUP, 9},
             {Key::DOWN, 10},
             {Key::END, 24},
             {Key::DOWN, 24},
             {Key::UP, 23},
             {Key::LEFT, 0},
             {Key::RIGHT, 24}}},
           {5, {{Key::PGDN, 0}, {Key::DOWN, 0}, {Key::END, 0}}}}) {
    SCOPED_TRACE(lines);
    TempDir dir;
    write_package(dir, lines);
    Terminal term(options(dir));
    ASSERT_TRUE(term.wait_for_text("Bill of Sale"));
    term.send_key(Key::ENTER);
    ASSERT_TRUE(term.wait_for_text("Press (ESC) for Document Menu")) << term.screen_text();
    // The window opens with the position and the down arrow on its border
    // when the text is longer than it, and with the plain border otherwise.
    const char* border = lines == 17 ? "═ 94% ═▼═╝" : lines == 40 ? "═ 40% ═▼═╝" : "═════════╝";
    EXPECT_TRUE(term.wait_for_text_at(DOCUMENT_ROW + 16, 68, harness::to_cp437(border)))
        << term.screen_text();
    for (const ScrollStep& step : steps) {
      term.send_key(step.key);
      // Wait on the first and the last row: a one-line move draws its new
      // line after the scroll.
      const int last = std::min(step.top + 15, lines - 1);
      ASSERT_TRUE(term.wait_for_text_at(DOCUMENT_ROW, DOCUMENT_COL, line_text(step.top)));
      ASSERT_TRUE(
          term.wait_for_text_at(DOCUMENT_ROW + last - step.top, DOCUMENT_COL, line_text(last)));
      for (int row = 0; row < 16; ++row) {
        const std::string expected =
            step.top + row < lines ? line_text(step.top + row) : std::string(7, ' ');
        EXPECT_EQ(term.text_at(DOCUMENT_ROW + row, DOCUMENT_COL, 7), expected) << "row " << row;
      }
    }
    // 'P' does nothing in the information view and 'S' leaves it like Escape.
    term.send_text("p");
    term.send_text("s");
    ASSERT_TRUE(term.wait_for_text(LIST_TITLE)) << term.screen_text();
    EXPECT_FALSE(term.contains("printer"));
    term.send_key(Key::ENTER);
    ASSERT_TRUE(term.wait_for_text("Press (ESC) for Document Menu"));
    term.send_text("m");
    ASSERT_TRUE(term.wait_exit());
    EXPECT_EQ(term.exit_code(), 0);
  }
}

// The note pad from both of pre_qlo's viewers: F2 and N in either case
// open it over the text, F2 closes it and the viewer goes on with its keys
// (the document view paints its legend again).
TEST(PreQloNotePad, F2AndNOpenItFromTheDocumentAndTheInformation) {
  constexpr std::string_view PAD_TITLE = "<<< NOTE PAD         F1 -> HELP >>>";
  constexpr std::string_view INFO_TITLE = "Press (ESC) for Document Menu";
  const std::function<void(Terminal&)> keys[] = {
      [](Terminal& t) { t.send_key(Key::F2); },
      [](Terminal& t) { t.send_text("n"); },
      [](Terminal& t) { t.send_text("N"); },
  };
  for (const bool document : {true, false}) {
    SCOPED_TRACE(document ? "document view" : "information view");
    TempDir dir;
    write_package(dir);
    Terminal term(options(dir));
    ASSERT_TRUE(term.wait_for_text("Bill of Sale"));
    if (document) {
      choose(term, 2);
      answer(term, "Text of the note", "Pay Bob");
      ASSERT_TRUE(term.wait_for_text_at(DOCUMENT_ROW, DOCUMENT_COL, "Note: Pay Bob"));
    } else {
      term.send_key(Key::ENTER);
      ASSERT_TRUE(term.wait_for_text(INFO_TITLE)) << term.screen_text();
    }
    for (std::size_t i = 0; i < std::size(keys); ++i) {
      SCOPED_TRACE(i);
      keys[i](term);
      ASSERT_TRUE(term.wait_for_text(PAD_TITLE)) << term.screen_text();
      term.send_key(Key::F2);
      ASSERT_TRUE(term.wait_for_gone(PAD_TITLE)) << term.screen_text();
      if (document) {
        ASSERT_TRUE(term.wait_for_text("Page up/down")) << term.screen_text();
      }
    }
    // Still the viewer: its own keys answer.
    term.send_text(document ? "p" : "s");
    ASSERT_TRUE(term.wait_for_text(document ? "Is printer ready" : LIST_TITLE))
        << term.screen_text();
  }
}

TEST(PreQloStart, ACatalogueThatCannotBeReadEndsWithCode1BeforeTheScreenOpens) {
  for (const bool empty_file : {false, true}) {
    TempDir dir;
    if (empty_file) dir.write("pre_leg.sys", "");
    Terminal term(options(dir));
    ASSERT_TRUE(term.wait_exit());
    EXPECT_EQ(term.exit_code(), 1);
    EXPECT_TRUE(term.contains("pre_qlo: cannot read " + quillo_prefix(dir) + "pre_leg.sys"))
        << term.screen_text();
    EXPECT_TRUE(term.terminal_restored());
  }
}

TEST(PreQloStart, OneArgumentIsTheSubtitleWithBlanksForAtSigns) {
  TempDir dir;
  write_package(dir);
  harness::Options o = options(dir);
  o.argv.push_back("Sales@Contract");
  Terminal term(o);
  ASSERT_TRUE(term.wait_for_text("Bill of Sale")) << term.screen_text();
  EXPECT_TRUE(term.wait_for_text_at(2, 40 - 7, "Sales Contract")) << term.screen_text();
}

TEST_F(PreQlo, UnreadableFilesGiveAMessageAndNeverThePreviousTable) {
  start(20);
  term().send_key(Key::ENTER);
  ASSERT_TRUE(term().wait_for_text_at(DOCUMENT_ROW, DOCUMENT_COL, "Line 01"));
  send_escape();
  ASSERT_TRUE(term().wait_for_text(LIST_TITLE));

  std::filesystem::remove(dir_.path() + "/guide.txt");
  term().send_key(Key::ENTER);
  ASSERT_TRUE(term().wait_for_text("guide.txt could not be read.")) << term().screen_text();
  term().send_text(" ");
  ASSERT_TRUE(term().wait_for_text("Press (ESC) for Document Menu"));
  term().wait_quiet();
  EXPECT_FALSE(term().contains("Line 01")) << term().screen_text();
  send_escape();

  std::filesystem::remove(dir_.path() + "/sale.qst");
  ASSERT_TRUE(term().wait_for_text(LIST_TITLE));
  choose(1);
  ASSERT_TRUE(term().wait_for_text("sale.qst could not be read.")) << term().screen_text();
  term().send_text(" ");
  ASSERT_TRUE(term().wait_for_text(LIST_TITLE));
  EXPECT_FALSE(term().contains("Name of the seller")) << term().screen_text();
  send_escape();
  expect_exit(0);
}

}  // namespace
