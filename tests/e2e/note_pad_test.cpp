// The note pad end to end, reached through rev_qlo's viewer: typing and the
// wrap, Enter and Backspace, the view keys, F10, help, and note.pad written
// back whole when the program ends.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "tests/e2e/rev_qlo_fixture.h"

namespace rev_qlo_test {
namespace {

using harness::crlf;

class NotePad : public RevQlo {
 protected:
  void SetUp() override { write_documents(dir, 2); }
  // rev_qlo on entry 1, with the note pad open.
  void open_pad() {
    start();
    open_entry(1, "Document 2");
    term->send_key(Key::F2);
    ASSERT_TRUE(term->wait_for_text(PAD_TITLE)) << term->screen_text();
  }
  // Leaves the note pad and the program with 'M', which writes note.pad back.
  void leave() {
    term->send_key(Key::F2);
    ASSERT_TRUE(term->wait_for_gone(PAD_TITLE));
    term->send_text("m");
    ASSERT_TRUE(term->wait_exit());
    EXPECT_EQ(term->exit_code(), 0);
  }
  void expect_cursor(int row, int col) {
    EXPECT_TRUE(term->wait_quiet());
    EXPECT_EQ(term->cursor_row(), PAD_ROW + row);
    EXPECT_EQ(term->cursor_col(), PAD_COL + col);
  }
};

TEST_F(NotePad, SeventyFirstCharacterWrapsTheLastWord) {
  open_pad();
  const std::string words = std::string(60, 'a') + " " + std::string(9, 'b');
  term->send_text(words);
  ASSERT_TRUE(term->wait_for_text_at(PAD_ROW, PAD_COL + 61, std::string(9, 'b')));
  term->send_text("c");
  ASSERT_TRUE(term->wait_for_text_at(PAD_ROW + 1, PAD_COL, "bbbbbbbbbc"));
  expect_pad_line(0, std::string(60, 'a'));
  expect_cursor(1, 10);
  leave();
  EXPECT_EQ(dir.read("note.pad"), crlf(std::string(60, 'a') + "\nbbbbbbbbbc\n"));
}

TEST_F(NotePad, BlankAsSeventyFirstCharacterStartsAnEmptyLine) {
  open_pad();
  const std::string line = "x " + std::string(68, 'y');
  term->send_text(line + " ");
  ASSERT_TRUE(term->wait_for_text_at(PAD_ROW, PAD_COL, line));
  expect_cursor(1, 0);
  term->send_text("z");
  ASSERT_TRUE(term->wait_for_text_at(PAD_ROW + 1, PAD_COL, "z"));
  leave();
  EXPECT_EQ(dir.read("note.pad"), crlf(line + "\nz\n"));
}

TEST_F(NotePad, EnterAndBackspace) {
  dir.write("note.pad", crlf("kept\n"));
  open_pad();
  ASSERT_TRUE(term->wait_for_text_at(PAD_ROW, PAD_COL, "kept"));
  term->send_text("!");
  term->send_key(Key::ENTER);
  term->send_text("two");
  ASSERT_TRUE(term->wait_for_text_at(PAD_ROW + 1, PAD_COL, "two"));
  term->send_key(Key::BACKSPACE);
  ASSERT_TRUE(term->wait_for_text_at(PAD_ROW + 1, PAD_COL, "tw "));
  term->send_key(Key::BACKSPACE);
  term->send_key(Key::BACKSPACE);
  // Backspace on the empty last line removes it: the cursor goes after "kept!".
  term->send_key(Key::BACKSPACE);
  expect_cursor(0, 5);
  term->send_text("?");
  ASSERT_TRUE(term->wait_for_text_at(PAD_ROW, PAD_COL, "kept!?"));
  leave();
  EXPECT_EQ(dir.read("note.pad"), crlf("kept!?\n"));
}

TEST_F(NotePad, EscapeStaysAndBringsTheViewBackToTheEnd) {
  dir.write("note.pad", crlf(numbered("n", 12, 0)));
  open_pad();
  term->send_key(Key::HOME);
  ASSERT_TRUE(term->wait_for_text_at(PAD_ROW, PAD_COL, "n00"));
  term->send_key(Key::ESCAPE);
  ASSERT_TRUE(term->wait_for_text_at(PAD_ROW, PAD_COL, "n02"));
  EXPECT_TRUE(term->contains(PAD_TITLE));
  term->send_text("?");
  ASSERT_TRUE(term->wait_for_text_at(PAD_ROW + 9, PAD_COL, "n11?"));
}

TEST_F(NotePad, BackspaceOnTheOnlyEmptyLineDoesNothing) {
  open_pad();
  term->send_key(Key::BACKSPACE);
  term->send_text("a");
  ASSERT_TRUE(term->wait_for_text_at(PAD_ROW, PAD_COL, "a"));
  leave();
  EXPECT_EQ(dir.read("note.pad"), crlf("a\n"));
}

TEST_F(NotePad, ClearThenLeaveWritesOneEmptyLine) {
  dir.write("note.pad", crlf("old notes\nmore\n"));
  open_pad();
  ASSERT_TRUE(term->wait_for_text("old notes"));
  term->send_key(Key::F10);
  ASSERT_TRUE(term->wait_for_gone("old notes"));
  leave();
  EXPECT_EQ(dir.read("note.pad"), "\r\n");
}

TEST_F(NotePad, TwentyFiveLinesEndPgUpPgUp) {
  dir.write("note.pad", crlf(numbered("n", 25, 0)));
  open_pad();
  struct Step {
    Key key;
    int top;
  };
  for (const Step s :
       {Step{Key::END, 15}, Step{Key::PGUP, 6}, Step{Key::PGUP, 0}, Step{Key::PGDN, 9},
        Step{Key::DOWN, 10}, Step{Key::UP, 9}, Step{Key::HOME, 0}}) {
    term->send_key(s.key);
    const auto name = [](int i) { return "n" + std::string(i < 10 ? "0" : "") + std::to_string(i); };
    ASSERT_TRUE(term->wait_for_text_at(PAD_ROW, PAD_COL, name(s.top))) << term->screen_text();
    EXPECT_TRUE(term->wait_for_text_at(PAD_ROW + 9, PAD_COL, name(s.top + 9) + "   "));
  }
  // Typing while scrolled back first shows the end, then adds there.
  term->send_text("+");
  ASSERT_TRUE(term->wait_for_text_at(PAD_ROW + 9, PAD_COL, "n24+"));
  EXPECT_TRUE(term->wait_for_text_at(PAD_ROW, PAD_COL, "n15 "));
}

TEST_F(NotePad, HelpShowsUntilAKey) {
  open_pad();
  term->send_key(Key::F1);
  ASSERT_TRUE(term->wait_for_text("HELP FOR THE NOTE PAD UTILITY:"));
  term->send_text("q");
  ASSERT_TRUE(term->wait_for_gone("HELP FOR THE NOTE PAD UTILITY:"));
  ASSERT_TRUE(term->wait_for_text(PAD_TITLE));
  term->send_text("after");
  ASSERT_TRUE(term->wait_for_text_at(PAD_ROW, PAD_COL, "after"));  // the 'q' was not typed
}

// The help's lines on the keys, each the key's name in capitals with its
// arrow in the column after the longest name, one under the other below the
// heading and a blank line.
TEST_F(NotePad, HelpNamesEachKeyInItsColumn) {
  open_pad();
  term->send_key(Key::F1);
  const std::string heading = "HELP FOR THE NOTE PAD UTILITY:";
  ASSERT_TRUE(term->wait_for_text(heading));
  int row = 0;
  while (row < term->rows() && term->row_text(row).find(heading) == std::string::npos) ++row;
  const int col = static_cast<int>(term->row_text(row).find(heading)) - 17;
  const std::array<std::string_view, 6> key_lines{
      "F1           -> Display help menu",
      "F2           -> Toggle back and forth between material and note pad",
      "F3           -> Print note pad",
      "F10          -> Clear note pad (erase it for good!)",
      "BACKSPACE    -> Delete last character entered; may wrap to previous line",
      "ENTER        -> Starts a new line in the note pad",
  };
  constexpr std::size_t WIDEST = 72;  // the Backspace line, nothing after it
  for (std::size_t i = 0; i < key_lines.size(); ++i) {
    EXPECT_EQ(term->text_at(row + 2 + static_cast<int>(i), col, WIDEST),
              std::string(key_lines[i]) + std::string(WIDEST - key_lines[i].size(), ' '))
        << term->screen_text();
  }
}

// The pad covers the legend rows, so its bottom border names its keys, and
// keeps them after its help has been shown over it.
TEST_F(NotePad, ItsBottomBorderNamesItsKeys) {
  open_pad();
  const std::string border = harness::to_cp437("═ F1 Help  F2 Material  F3 Print  F10 Clear ═");
  const int bottom = PAD_ROW + 10;
  EXPECT_NE(term->row_text(bottom).find(border), std::string::npos) << term->row_text(bottom);
  term->send_key(Key::F1);
  ASSERT_TRUE(term->wait_for_text("HELP FOR THE NOTE PAD UTILITY:"));
  term->send_text(" ");
  ASSERT_TRUE(term->wait_for_gone("HELP FOR THE NOTE PAD UTILITY:"));
  EXPECT_TRUE(term->wait_for_text(border)) << term->row_text(bottom);
}

// Notes longer than the pad show arrows on its border where lines lie above
// or below, as the view moves and as typing brings it back to the end;
// notes that fit leave the border plain.
TEST_F(NotePad, ArrowsOnItsBorderShowTheNotesBeyondIt) {
  dir.write("note.pad", crlf(e2e::numbered("Note ", 20)));
  open_pad();
  const auto corner = [&](int row) { return term->text_at(row, 70, 7); };
  const int top = PAD_ROW - 1;
  const int bottom = PAD_ROW + 10;
  struct Step {
    std::optional<Key> key;
    const char* typed;
    const char* top;
    const char* bottom;
  };
  const Step steps[] = {
      {{}, "", "════▲═╗", "══════╝"},
      {Key::UP, "", "════▲═╗", "════▼═╝"},
      {Key::HOME, "", "══════╗", "════▼═╝"},
      {{}, "x", "════▲═╗", "══════╝"},
  };
  for (const Step& s : steps) {
    if (s.key) term->send_key(*s.key);
    term->send_text(s.typed);
    ASSERT_TRUE(term->wait_for_text_at(top, 70, harness::to_cp437(s.top))) << term->screen_text();
    ASSERT_TRUE(term->wait_for_text_at(bottom, 70, harness::to_cp437(s.bottom)))
        << term->screen_text();
  }
  term->send_key(Key::F10);  // cleared: nothing lies beyond
  ASSERT_TRUE(term->wait_for_text_at(top, 70, harness::to_cp437("══════╗"))) << term->screen_text();
  EXPECT_EQ(corner(bottom), harness::to_cp437("══════╝"));
}

TEST_F(NotePad, KeepsItsTextForTheWholeRun) {
  open_pad();
  term->send_text("from the first visit");
  term->send_key(Key::F2);
  term->send_key(Key::ESCAPE);
  expect_list();
  dir.write("note.pad", crlf("changed on disk\n"));
  open_entry(0, FIRST_TITLE);
  term->send_key(Key::F2);
  ASSERT_TRUE(term->wait_for_text_at(PAD_ROW, PAD_COL, "from the first visit"));
  EXPECT_FALSE(term->contains("changed on disk"));
}

TEST_F(NotePad, WriteBackReplacesNotePadWhole) {
  dir.write("note.pad", crlf("before\n"));
  // A second name for the old file: replacing note.pad must leave it as it was.
  namespace fs = std::filesystem;
  fs::create_hard_link(dir.path() + "/note.pad", dir.path() + "/old.pad");
  ::chmod((dir.path() + "/note.pad").c_str(), 0640);
  open_pad();
  term->send_text(" after");
  ASSERT_TRUE(term->wait_for_text("before after"));
  leave();
  EXPECT_EQ(dir.read("note.pad"), crlf("before after\n"));
  EXPECT_EQ(dir.read("old.pad"), crlf("before\n"));
  struct stat st {};
  ASSERT_EQ(::stat((dir.path() + "/note.pad").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir.path())) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"1.doc", "2.doc", "note.pad", "old.pad",
                                             "rev_leg.sys"}));  // nothing left behind
}

TEST_F(NotePad, ExitWithXWritesBackToo) {
  open_pad();
  term->send_text("bye");
  term->send_key(Key::F2);
  ASSERT_TRUE(term->wait_for_gone(PAD_TITLE));
  term->send_text("x");
  ASSERT_TRUE(term->wait_exit());
  EXPECT_EQ(term->exit_code(), 1);
  EXPECT_EQ(dir.read("note.pad"), crlf("bye\n"));
}

TEST_F(NotePad, EscapeOnTheListWritesBack) {
  open_pad();
  term->send_text("listed");
  term->send_key(Key::F2);
  term->send_key(Key::ESCAPE);
  expect_list();
  term->send_key(Key::ESCAPE);
  ASSERT_TRUE(term->wait_exit());
  EXPECT_EQ(term->exit_code(), 0);
  EXPECT_EQ(dir.read("note.pad"), crlf("listed\n"));
}

// The write-back never loses the notes without a word: a failure says why
// and offers to try again, which works once the cause is gone.
TEST_F(NotePad, AFailedWriteBackSaysWhyAndCanBeTriedAgain) {
  std::filesystem::create_directory(dir.path() + "/note.pad");
  open_pad();
  term->send_text("mine");
  term->send_key(Key::F2);
  ASSERT_TRUE(term->wait_for_gone(PAD_TITLE));
  term->send_text("m");
  ASSERT_TRUE(term->wait_for_text("The note pad could not be written back:")) << term->screen_text();
  EXPECT_TRUE(term->wait_for_text("a folder has that name."));
  term->send_text("r");  // the folder is still there: asked again
  ASSERT_TRUE(term->wait_quiet());
  ASSERT_TRUE(term->contains("The note pad could not be written back:"));
  std::filesystem::remove(dir.path() + "/note.pad");
  term->send_text("r");
  ASSERT_TRUE(term->wait_exit());
  EXPECT_EQ(term->exit_code(), 0);
  EXPECT_EQ(dir.read("note.pad"), crlf("mine\n"));
}

// Two sessions with the pad open: the second to leave keeps the first one's
// note.pad and puts its own notes beside it.
TEST_F(NotePad, NotesWrittenMeanwhileByAnotherSessionAreKept) {
  dir.write("note.pad", crlf("before\n"));
  open_pad();
  term->send_text("!");
  expect_pad_line(0, "before!");
  dir.write("note.pad", crlf("other session\n"));
  term->send_key(Key::F2);
  ASSERT_TRUE(term->wait_for_gone(PAD_TITLE));
  term->send_text("m");
  ASSERT_TRUE(term->wait_for_text("note.pad was changed by another session;")) << term->screen_text();
  EXPECT_TRUE(term->wait_for_text("these notes are in note.pad.1."));
  term->send_key(Key::ENTER);
  ASSERT_TRUE(term->wait_exit());
  EXPECT_EQ(dir.read("note.pad"), crlf("other session\n"));
  EXPECT_EQ(dir.read("note.pad.1"), crlf("before!\n"));
}

}  // namespace
}  // namespace rev_qlo_test
