// Printing end to end through rev_qlo: the printer question, and the bytes
// that reach the printer destination (QUILLO_PRN, a file here), for a
// document and for the note pad.
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <string>

#include "tests/e2e/rev_qlo_fixture.h"

namespace rev_qlo_test {
namespace {

using harness::crlf;

const std::string TOP = "\r\n\r\n\r\n";

std::string sent(int from, int to) {
  std::string bytes;
  for (int i = from; i < to; ++i) bytes += "\tLine " + std::to_string(i) + "\r\n";
  return bytes;
}

// Document 2 has the given number of lines "Line 0" ...
class Printing : public RevQlo {
 protected:
  void open_document(int lines) {
    std::string text;
    for (int i = 0; i < lines; ++i) text += "Line " + std::to_string(i) + "\n";
    dir.write("rev_leg.sys", crlf("1.doc Guide\n2.doc To print\n"));
    dir.write("1.doc", crlf("guide\n"));
    dir.write("2.doc", crlf(text));
    start();
    open_entry(1, "To print");
  }
  // Asks to print, answers with keys, and waits for the viewer's legend again,
  // which comes back only once the bytes have been sent.
  void print_with(void (*answer)(harness::Terminal&)) {
    term->send_text("P");
    ASSERT_TRUE(term->wait_for_text(PRINTER_QUESTION));
    answer(*term);
    ASSERT_TRUE(term->wait_for_gone(PRINTER_QUESTION));
    ASSERT_TRUE(wait_legend(false));
  }
};

TEST_F(Printing, PagesReachThePrinterByteForByte) {
  struct Case {
    int lines;
    std::string bytes;
  };
  const Case cases[] = {
      {1, TOP + sent(0, 1)},
      {55, TOP + sent(0, 55)},
      {56, TOP + sent(0, 55) + "\f" + TOP + sent(55, 56)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    open_document(c.lines);
    print_with([](harness::Terminal& t) { t.send_key(Key::ENTER); });  // Yes is chosen
    EXPECT_EQ(dir.read("printed"), c.bytes);
    term->send_text("x");
    ASSERT_TRUE(term->wait_exit());
    std::remove((dir.path() + "/printed").c_str());
  }
}

TEST_F(Printing, QuestionBoxCastsTheGreyShadowOfTheReviewProgram) {
  open_document(3);
  term->send_text("p");
  ASSERT_TRUE(term->wait_for_text(PRINTER_QUESTION));
  // The box covers rows 8 to 17, columns 12 to 61; its frame attribute 0x0700
  // colours the shadow to its right and below it.
  EXPECT_TRUE(term->wait_for([&] {
    return term->cell(9, 62).attr == 0x07 && term->cell(18, 40).attr == 0x07 &&
           term->cell(10, 30).attr == 0x4f;
  })) << int(term->cell(9, 62).attr) << " " << int(term->cell(18, 40).attr);
}

TEST_F(Printing, NoAndEscapePrintNothing) {
  open_document(3);
  print_with([](harness::Terminal& t) {
    t.send_key(Key::DOWN);  // No
    t.send_key(Key::ENTER);
  });
  print_with([](harness::Terminal& t) { t.send_key(Key::ESCAPE); });
  EXPECT_FALSE(dir.exists("printed"));
  // The question starts on Yes again after a No.
  print_with([](harness::Terminal& t) { t.send_key(Key::ENTER); });
  EXPECT_EQ(dir.read("printed"), TOP + sent(0, 3));
}

TEST_F(Printing, PipedDestinationGetsTheSameBytes) {
  dir.write("rev_leg.sys", crlf("1.doc Guide\n2.doc To print\n"));
  dir.write("1.doc", crlf("guide\n"));
  dir.write("2.doc", crlf("Line 0\nLine 1\n"));
  harness::Options o = options();
  o.env[1] = "QUILLO_PRN=|cat > '" + dir.path() + "/piped'";
  term = std::make_unique<harness::Terminal>(o);
  ASSERT_TRUE(term->wait_for_text(LIST_TITLE));
  open_entry(1, "To print");
  print_with([](harness::Terminal& t) { t.send_key(Key::ENTER); });
  EXPECT_EQ(dir.read("piped"), TOP + sent(0, 2));
}

TEST_F(Printing, NotePadPrintsWithAFormFeedBeforeTheFirstPage) {
  std::string notes;
  for (int i = 0; i < 56; ++i) notes += "Line " + std::to_string(i) + "\n";
  dir.write("note.pad", crlf(notes));
  open_document(1);
  term->send_key(Key::F2);
  ASSERT_TRUE(term->wait_for_text(PAD_TITLE));
  term->send_key(Key::F3);
  ASSERT_TRUE(term->wait_for_text(PRINTER_QUESTION));
  term->send_key(Key::ENTER);
  ASSERT_TRUE(term->wait_for_gone(PRINTER_QUESTION));
  term->send_text("!");  // answered only once printing is done
  ASSERT_TRUE(term->wait_for_text("Line 55!"));
  EXPECT_EQ(dir.read("printed"), "\f" + TOP + sent(0, 55) + "\f" + TOP + sent(55, 56));
}

TEST_F(Printing, NotePadPrintQuestionAnsweredNoPrintsNothing) {
  open_document(1);
  term->send_key(Key::F2);
  ASSERT_TRUE(term->wait_for_text(PAD_TITLE));
  term->send_key(Key::F3);
  ASSERT_TRUE(term->wait_for_text(PRINTER_QUESTION));
  term->send_key(Key::DOWN);
  term->send_key(Key::ENTER);
  ASSERT_TRUE(term->wait_for_gone(PRINTER_QUESTION));
  term->send_key(Key::F3);
  ASSERT_TRUE(term->wait_for_text(PRINTER_QUESTION));
  term->send_key(Key::ESCAPE);
  ASSERT_TRUE(term->wait_for_gone(PRINTER_QUESTION));
  term->send_text("?");
  ASSERT_TRUE(term->wait_for_text_at(PAD_ROW, PAD_COL, "?"));
  EXPECT_FALSE(dir.exists("printed"));
}

// A printer that fails is told in a box, and the viewer and the note pad go
// on as before.
class FailedPrinting : public Printing {
 protected:
  // rev_qlo on document 2 with this QUILLO_PRN ("" for unset, with no lp on
  // PATH); note "kept" typed into the note pad first.
  void start_with(const std::string& destination) {
    dir.write("rev_leg.sys", crlf("1.doc Guide\n2.doc To print\n"));
    dir.write("1.doc", crlf("guide\n"));
    dir.write("2.doc", crlf("Line 0\nLine 1\n"));
    harness::Options o = options();
    if (destination.empty()) {
      o.env.pop_back();
      o.unset_env = {"QUILLO_PRN"};
      o.env.push_back("PATH=" + dir.path());
    } else {
      o.env[1] = "QUILLO_PRN=" + destination;
    }
    term = std::make_unique<harness::Terminal>(o);
    ASSERT_TRUE(term->wait_for_text(LIST_TITLE));
    open_entry(1, "To print");
    term->send_key(Key::F2);
    ASSERT_TRUE(term->wait_for_text(PAD_TITLE));
    term->send_text("kept");
    term->send_key(Key::F2);
    ASSERT_TRUE(term->wait_for_gone(PAD_TITLE));
  }
  void expect_told(std::string_view reason, harness::Millis within = harness::DEFAULT_TIMEOUT) {
    term->send_text("p");
    ASSERT_TRUE(term->wait_for_text(PRINTER_QUESTION));
    term->send_key(Key::ENTER);
    ASSERT_TRUE(term->wait_for_text("The document was not printed:", within)) << term->screen_text();
    EXPECT_TRUE(term->contains(reason)) << term->screen_text();
    term->send_key(Key::ENTER);
    ASSERT_TRUE(wait_legend(false)) << term->screen_text();
    term->send_key(Key::F2);  // the viewer still takes its keys
    expect_pad_line(0, "kept");
    term->send_key(Key::F2);
    ASSERT_TRUE(term->wait_for_gone(PAD_TITLE));
    term->send_text("m");
    ASSERT_TRUE(term->wait_exit());
    EXPECT_EQ(term->exit_code(), 0);
    EXPECT_EQ(dir.read("note.pad"), crlf("kept\n"));
  }
};

TEST_F(FailedPrinting, EachFailureIsToldAndTheViewerGoesOn) {
  const std::string fifo = dir.path() + "/fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::string destination;
    std::string reason;
  };
  const Case cases[] = {
      {"|false", "the print command ended with code 1."},
      {"|echo 'lp: Error - No default destination' >&2; exit 1",
       "lp: Error - No default destination"},
      {"/nonexistent/dir/file", "QUILLO_PRN file: the folder is missing."},
      {"", "the print command lp was not found."},
      {fifo, "nothing reads from the QUILLO_PRN device."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.destination);
    std::remove((dir.path() + "/note.pad").c_str());
    start_with(c.destination);
    expect_told(c.reason);
  }
}

// The one test that waits out the real time limit of 15 seconds.
TEST_F(FailedPrinting, ACommandThatHangsIsStoppedAtTheTimeLimit) {
  start_with("|sleep 100");
  expect_told("the print command did not finish in 15 s.", std::chrono::seconds(18));
}

// Killing a program that waits for its printer is how a user escapes a stuck
// one: the wait gives up and the notes are written back.
TEST_F(FailedPrinting, ASignalEndsTheWaitForAPrinterWithTheNotesKept) {
  start_with("|sleep 100");
  term->send_text("p");
  ASSERT_TRUE(term->wait_for_text(PRINTER_QUESTION));
  term->send_key(Key::ENTER);
  ASSERT_TRUE(term->wait_for_gone(PRINTER_QUESTION));
  term->send_signal(SIGTERM);
  ASSERT_TRUE(term->wait_exit(std::chrono::seconds(5))) << "still waiting for the printer";
  EXPECT_EQ(term->exit_code(), 128 + SIGTERM);
  EXPECT_EQ(dir.read("note.pad"), crlf("kept\n"));
}

}  // namespace
}  // namespace rev_qlo_test
