// rev_qlo end to end: the saved-document list, the viewer, deletion, the
// ways out, and the register lines that must never become paths.
#include <cstdio>
#include <fstream>
#include <optional>

#include "tests/e2e/rev_qlo_fixture.h"

namespace rev_qlo_test {
namespace {

using harness::crlf;

// Each case runs rev_qlo to its end over the same directory. The second call of write_documents
// replaces the first register, so 5 entries become 30. The list shows at most 14 rows, which is
// why 30 entries are checked as "Document 1" to "Document 14".
TEST_F(RevQlo, ListShowsOneRowPerEntryUpToFourteen) {
  struct Case {
    int entries;
    int rows;
  };
  for (const Case c : {Case{5, 5}, Case{30, 14}}) {
    SCOPED_TRACE(c.entries);
    write_documents(dir, c.entries);
    start();
    for (int row = 0; row < c.rows; ++row)
      expect_item(row, "Document " + std::to_string(row + 1));
    // The row after the last expected one must be blank. With 30 entries that is index 14, screen
    // row 6 + 14 = 20, so a fifteenth entry showing there would fail the test.
    expect_item(c.rows, "");
    // The program has to end before the next round, because start() replaces the terminal held in
    // `term`.
    term->send_key(Key::ESCAPE);
    ASSERT_TRUE(term->wait_exit());
    EXPECT_EQ(term->exit_code(), 0);
  }
}

TEST_F(RevQlo, LongListScrollsUnderTheBar) {
  write_documents(dir, 30);
  start();
  // End puts the bar on entry 30 in the last of the 14 rows, so the top row shows entry 30 - 13 =
  // 17.
  term->send_key(Key::END);
  expect_item(13, "Document 30");
  expect_item(0, "Document 17");
  // Enter is sent directly here. open_entry counts its Down presses from the first entry, and the
  // bar already stands on the last.
  term->send_key(Key::ENTER);
  ASSERT_TRUE(term->wait_for_text("Doc 30 line 01"));
}

TEST_F(RevQlo, DocumentShowsExactlyItsLinesUnderItsDescription) {
  // The first entry is opened as the instructions, under FIRST_TITLE instead of its description.
  // "Guide" takes that place so that the lease is shown as an ordinary document.
  dir.write("rev_leg.sys", crlf("1.doc Guide\n2.doc Lease of the flat\n"));
  dir.write("1.doc", crlf("guide\n"));
  // The empty line must keep its own row and the indent must survive. The blank row checked after
  // the third line shows that nothing follows the text.
  dir.write("2.doc", crlf("First line\n\n  indented third\n"));
  start();
  open_entry(1, "Lease of the flat");
  EXPECT_TRUE(wait_legend(false));
  expect_line(0, "First line");
  expect_line(1, "");
  expect_line(2, "  indented third");
  expect_line(3, "");
}

// The number `quillo export N` takes stands on the viewer's bottom border,
// beside the edit key where the answers were kept; the instructions have none.
TEST_F(RevQlo, TheViewerShowsTheDocumentsNumberOnItsBottomBorder) {
  // The numbers 0, 12 and 3 differ from the positions in the list or run out of order, so a footer
  // built from the row index would fail: the entry at index 1 has to say 12.
  dir.write("rev_leg.sys", crlf("0.doc Guide\n12.doc Lease of the flat\n3.doc IOU from Sam\n"));
  dir.write("0.doc", crlf("guide\n"));
  dir.write("12.doc", crlf("lease\n"));
  // This answers file is what sets document 12 apart from document 3. With it the border also
  // offers the E key, without it the number stands alone.
  dir.write("12.ans", "kind = lease.qst\n");
  dir.write("3.doc", crlf("note\n"));
  start();
  const int border = 21;  // the viewer's bottom border
  struct Case {
    int index;
    std::string title, footer;
  };
  const Case cases[] = {
      {0, "Press (ESC) for Document Menu", ""},
      {1, "Lease of the flat", " Document 12  E: Edit the answers "},
      {2, "IOU from Sam", " Document 3 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    open_entry(c.index, c.title);
    if (c.footer.empty()) {
      // Text that should be absent cannot be waited for, so the screen has to settle before the
      // border row is searched.
      ASSERT_TRUE(term->wait_quiet());
      EXPECT_EQ(term->row_text(border).find("Document"), std::string::npos) << term->screen_text();
    } else {
      ASSERT_TRUE(term->wait_for_text(c.footer)) << term->screen_text();
      EXPECT_NE(term->row_text(border).find(c.footer), std::string::npos) << term->screen_text();
    }
    term->send_key(Key::ESCAPE);
    expect_list();
    // open_entry presses Down `index` times and relies on the bar being on the first entry, so
    // Home brings it there before the next case.
    term->send_key(Key::HOME);
  }
}

TEST_F(RevQlo, FortyLinesScrollAndPageAsTheDocumentViewer) {
  dir.write("rev_leg.sys", crlf("1.doc Guide\n2.doc Long one\n"));
  dir.write("1.doc", crlf("guide\n"));
  dir.write("2.doc", crlf(numbered("Line ", 40, 0)));
  start();
  open_entry(1, "Long one");
  struct Step {
    Key key;
    int top;  // first line shown, then 16 lines or up to the last
  };
  // Each step starts where the one before ended. A page is 15 lines, one less than the window, and
  // the last possible top is 40 - 16 = 24. So PgDn goes 0, 15, then 24 instead of 30, and PgUp
  // goes back to 24 - 15 = 9. Up at 0 and Down at 24 stay put, while Left acts as Home and Right
  // as End.
  const Step steps[] = {{Key::PGDN, 15}, {Key::PGDN, 24}, {Key::PGUP, 9},  {Key::DOWN, 10},
                        {Key::UP, 9},    {Key::HOME, 0},  {Key::UP, 0},    {Key::END, 24},
                        {Key::DOWN, 24}, {Key::LEFT, 0},  {Key::RIGHT, 24}};
  for (const Step& s : steps) {
    term->send_key(s.key);
    const std::string top = "Line " + std::string(s.top < 10 ? "0" : "") + std::to_string(s.top);
    expect_line(0, top);
    expect_line(15, "Line " + std::to_string(s.top + 15));
  }
}

// A document longer than the window says on its border how far the view has
// come and whether lines lie above or below; one that fits shows the border
// as it always was.
TEST_F(RevQlo, TheBorderShowsThePositionAndTheLinesBeyondTheWindow) {
  dir.write("rev_leg.sys", crlf("0.doc Guide\n1.doc Short one\n2.doc Long one\n"));
  dir.write("0.doc", crlf("guide\n"));
  // Sixteen lines fill the window exactly, the longest document that still gets the plain border.
  dir.write("1.doc", crlf(numbered("Line ", 16, 0)));
  dir.write("2.doc", crlf(numbered("Line ", 40, 0)));
  start();
  // Ten cells from column 68 to 77 take in the right end of a border with its corner, where the
  // position and the arrows are drawn.
  const auto corner = [&](int row) { return term->text_at(row, 68, 10); };
  const int top = DOCUMENT_ROW - 1;
  const int bottom = DOCUMENT_ROW + 16;
  const std::string plain_top = harness::to_cp437("═════════╗");
  const std::string plain_bottom = harness::to_cp437("═════════╝");
  open_entry(1, "Short one");
  ASSERT_TRUE(term->wait_quiet());
  EXPECT_EQ(corner(top), plain_top);
  EXPECT_EQ(corner(bottom), plain_bottom);
  term->send_key(Key::ESCAPE);
  expect_list();
  term->send_key(Key::HOME);

  open_entry(2, "Long one");
  struct Step {
    std::optional<Key> key;
    const char* top;
    const char* bottom;
  };
  // The percentage is the last line shown out of 40, rounded down: 16/40 gives 40, 17/40 gives 42
  // and 39/40 gives 97. PgDn from top 1 goes to top 16, whose last line is 32, hence 80. The up
  // arrow shows while the top is above 0, and the down arrow goes away at 100%.
  const Step steps[] = {
      {{}, "═════════╗", "═ 40% ═▼═╝"},        {Key::DOWN, "═══════▲═╗", "═ 42% ═▼═╝"},
      {Key::PGDN, "═══════▲═╗", "═ 80% ═▼═╝"}, {Key::END, "═══════▲═╗", " 100% ═══╝"},
      {Key::UP, "═══════▲═╗", "═ 97% ═▼═╝"},   {Key::HOME, "═════════╗", "═ 40% ═▼═╝"},
  };
  for (const Step& s : steps) {
    // The first step has no key and checks the border as the document opens.
    if (s.key) term->send_key(*s.key);
    // The bottom border is the one to wait for, because its percentage changes with every step and
    // cannot be matched by the screen before the key. The top border is the same for several steps
    // in a row, so it is read only after the bottom has come.
    ASSERT_TRUE(term->wait_for_text_at(bottom, 68, harness::to_cp437(s.bottom)))
        << term->screen_text();
    EXPECT_EQ(corner(top), harness::to_cp437(s.top)) << s.bottom;
  }
}

// xterm sends Alt with a letter, unless asked otherwise, as the letter with
// its eighth bit set, encoded in UTF-8 (Alt-D as "\u00e4"): rev_qlo asks it
// for Escape and the letter, so Alt-D deletes there as well, and gives the
// terminal its own way back on leaving.
TEST_F(RevQlo, AltDFromAnXtermThatSetsTheEighthBitDeletes) {
  write_documents(dir, 2);
  harness::Options o = options();
  o.alt_sets_eighth_bit = true;
  // start() builds its terminal from options() unchanged. A test with other options has to create
  // the terminal itself and do the same waiting for the list.
  term = std::make_unique<harness::Terminal>(o);
  expect_list();
  ASSERT_TRUE(term->wait_quiet());
  open_entry(1, "Document 2");
  delete_shown("2");
  expect_list();
  ASSERT_TRUE(term->wait_for_gone("Document 2")) << term->screen_text();
  term->send_key(Key::ESCAPE);
  ASSERT_TRUE(term->wait_exit());
  EXPECT_TRUE(term->terminal_restored());
}

TEST_F(RevQlo, DeletingOneOfFiveLeavesFourAndABlankRow) {
  write_documents(dir, 5);
  start();
  open_entry(2, "Document 3");
  delete_shown("3");
  expect_list();
  expect_item(2, "Document 4");
  expect_item(3, "Document 5");
  expect_item(4, "");
  // A rewritten register has two blanks between file name and description, where write_documents
  // puts one. The exact text therefore shows that the register was rewritten and the order kept.
  EXPECT_EQ(dir.read("rev_leg.sys"),
            crlf("1.doc  Document 1\n2.doc  Document 2\n4.doc  Document 4\n5.doc  Document 5\n"));
  EXPECT_FALSE(dir.exists("3.doc"));
  // The bar starts on the first entry again, over the shortened list.
  term->send_key(Key::DOWN);
  term->send_key(Key::DOWN);
  // Two rows below the first entry is now Document 4, the third of 1, 2, 4 and 5. Its text proves
  // that the shortened list still opens the right file.
  term->send_key(Key::ENTER);
  EXPECT_TRUE(term->wait_for_text("Doc 4 line 01"));
}

// D on the list offers the deleted documents, and says so on the list's
// border, only while there are some; Enter restores one to the list's end.
TEST_F(RevQlo, DeletedDocumentsAreOfferedByDAndEnterRestoresOne) {
  constexpr std::string_view HINT = " D: Deleted documents ";
  write_documents(dir, 3);
  start();
  // start() has waited for a quiet screen, so the hint is really absent here and not merely late.
  EXPECT_FALSE(term->contains(HINT));
  open_entry(1, "Document 2");
  delete_shown("2");
  expect_list();
  ASSERT_TRUE(term->wait_for_text(HINT)) << term->screen_text();
  term->send_text("d");
  ASSERT_TRUE(term->wait_for_text("<< Deleted Documents >>")) << term->screen_text();
  // Rows of the deleted list carry the document's number before its description, which the saved
  // list leaves out.
  expect_item(0, "    2  Document 2");
  EXPECT_TRUE(term->contains("Restore document"));
  term->send_key(Key::ENTER);
  ASSERT_TRUE(term->wait_for_text("Document 2 is back in the list.")) << term->screen_text();
  term->send_key(Key::ENTER);
  expect_list();
  expect_item(2, "Document 2");
  // The only deleted document has been restored, so the hint has to go from the border again.
  ASSERT_TRUE(term->wait_for_gone(HINT)) << term->screen_text();
  EXPECT_EQ(dir.read("rev_leg.sys"),
            crlf("1.doc  Document 1\n3.doc  Document 3\n2.doc Document 2\n"));
  EXPECT_FALSE(dir.exists("deleted/2.doc"));
  open_entry(2, "Document 2");
  EXPECT_TRUE(term->wait_for_text("Doc 2 line 01"));
}

TEST_F(RevQlo, AltDOnTheFirstEntryChangesNothing) {
  write_documents(dir, 3);
  const std::string before = dir.read("rev_leg.sys");
  start();
  open_entry(0, FIRST_TITLE);
  EXPECT_TRUE(wait_legend(true));
  term->send_alt('d');
  // No message is expected, so delete_shown, which waits for one, is not used.
  expect_list();
  ASSERT_TRUE(term->wait_for_gone(FIRST_TITLE));
  expect_item(0, "Document 1");
  // Comparing the whole text also rules out a rewrite that keeps the entries, since that would
  // change the single blanks to two.
  EXPECT_EQ(dir.read("rev_leg.sys"), before);
  EXPECT_TRUE(dir.exists("1.doc"));
}

TEST_F(RevQlo, AltDOnTheLastOfThreeRewritesTwoLinesAndRemovesItsFile) {
  write_documents(dir, 3);
  start();
  open_entry(2, "Document 3");
  delete_shown("3");
  expect_list();
  ASSERT_TRUE(term->wait_for_gone("Document 3"));
  EXPECT_EQ(dir.read("rev_leg.sys"), crlf("1.doc  Document 1\n2.doc  Document 2\n"));
  EXPECT_FALSE(dir.exists("3.doc"));
  EXPECT_TRUE(dir.exists("2.doc"));
}

TEST_F(RevQlo, LegendOfTheFirstEntryComesBackAfterPrintingAndTheNotePad) {
  write_documents(dir, 2);
  start();
  open_entry(0, FIRST_TITLE);
  ASSERT_TRUE(wait_legend(true));
  term->send_text("p");
  ASSERT_TRUE(term->wait_for_text(PRINTER_QUESTION));
  term->send_key(Key::ESCAPE);
  ASSERT_TRUE(term->wait_for_gone(PRINTER_QUESTION));
  // The legend without Delete starts at column 6 and the one with it at column 2, so coming back
  // with the wrong legend fails on its place as well as its text.
  EXPECT_TRUE(wait_legend(true)) << term->row_text(LEGEND_ROW);
  term->send_key(Key::F2);
  ASSERT_TRUE(term->wait_for_text(PAD_TITLE));
  term->send_key(Key::F2);
  ASSERT_TRUE(term->wait_for_gone(PAD_TITLE));
  EXPECT_TRUE(wait_legend(true)) << term->row_text(LEGEND_ROW);
  // options() points QUILLO_PRN at this file, so its absence shows that Escape at the printer
  // question printed nothing.
  EXPECT_FALSE(dir.exists("printed"));
}

TEST_F(RevQlo, WaysOutAndTheirExitCodes) {
  struct Case {
    const char* keys;  // typed in the viewer; empty: Escape on the list
    int code;
  };
  write_documents(dir, 2);
  // Leaving with X gives code 1, leaving with M or with Escape on the list gives 0, and capitals
  // count as small letters. None of these ways changes the package, so one set of documents serves
  // every round.
  for (const Case c : {Case{"x", 1}, Case{"X", 1}, Case{"m", 0}, Case{"M", 0}, Case{"", 0}}) {
    SCOPED_TRACE(c.keys);
    start();
    if (*c.keys != '\0') {
      open_entry(1, "Document 2");
      term->send_text(c.keys);
    } else {
      term->send_key(Key::ESCAPE);
    }
    ASSERT_TRUE(term->wait_exit());
    EXPECT_EQ(term->exit_code(), c.code);
    EXPECT_TRUE(term->terminal_restored());
  }
  EXPECT_FALSE(dir.exists("note.pad"));  // never opened, never written
}

TEST_F(RevQlo, EscapeInTheViewerGoesBackToTheList) {
  write_documents(dir, 2);
  start();
  open_entry(1, "Document 2");
  term->send_text("q");  // ignored
  term->send_key(Key::ESCAPE);
  expect_item(0, "Document 1");
  ASSERT_TRUE(term->wait_for_gone("Doc 2 line 01"));
  // Escape in the viewer closes only the viewer. The same key on the list would have ended the
  // program.
  EXPECT_TRUE(term->running());
}

TEST_F(RevQlo, MissingRegisterEndsWithCodeOneAndNamesTheFile) {
  // start() would wait for a list that never comes, so the terminal is created directly and only
  // its exit is awaited.
  term = std::make_unique<harness::Terminal>(options());
  ASSERT_TRUE(term->wait_exit());
  EXPECT_EQ(term->exit_code(), 1);
  EXPECT_TRUE(term->contains("rev_qlo: cannot read " + dir.path() + "/./rev_leg.sys"))
      << term->screen_text();
  EXPECT_FALSE(term->contains(LIST_TITLE));
}

TEST_F(RevQlo, EmptyRegisterSaysSoAndGoesBackToTheMenu) {
  // An empty register is no error: it gives a message and code 0, where a missing one ends with
  // code 1.
  dir.write("rev_leg.sys", "");
  term = std::make_unique<harness::Terminal>(options());
  ASSERT_TRUE(term->wait_for_text("No saved documents."));
  EXPECT_FALSE(term->contains("Press D")) << term->screen_text();
  term->send_key(Key::ENTER);
  ASSERT_TRUE(term->wait_exit());
  EXPECT_EQ(term->exit_code(), 0);
}

// The last document deleted is still within reach from an empty register:
// D opens the deleted list (Escape there comes back to the message), and a
// restore opens the list with the document in it; any other key leaves.
TEST_F(RevQlo, AnEmptyRegisterWithDeletedDocumentsOffersThem) {
  constexpr std::string_view OFFER = "Press D for the deleted documents.";
  dir.write("rev_leg.sys", "");
  dir.write("deleted/4.doc", crlf("Doc 4 line 01\n"));
  // A deleted document is kept as two files under its number: its text in N.doc and its register
  // line in N.line, from which a restore takes the description.
  dir.write("deleted/4.line", crlf("4.doc Document 4\n"));
  // Leaving comes first because it changes nothing. The restore fills the register, after which
  // the empty-register message would no longer appear.
  for (const bool restore : {false, true}) {
    SCOPED_TRACE(restore ? "restored" : "left");
    term = std::make_unique<harness::Terminal>(options());
    ASSERT_TRUE(term->wait_for_text("No saved documents.")) << term->screen_text();
    ASSERT_TRUE(term->wait_for_text(OFFER)) << term->screen_text();
    if (!restore) {
      term->send_key(Key::ENTER);
      ASSERT_TRUE(term->wait_exit());
      EXPECT_EQ(term->exit_code(), 0);
      continue;
    }
    term->send_text("d");
    ASSERT_TRUE(term->wait_for_text("<< Deleted Documents >>")) << term->screen_text();
    term->send_key(Key::ESCAPE);
    ASSERT_TRUE(term->wait_for_text(OFFER)) << term->screen_text();
    term->send_text("D");
    ASSERT_TRUE(term->wait_for_text("<< Deleted Documents >>")) << term->screen_text();
    term->send_key(Key::ENTER);
    ASSERT_TRUE(term->wait_for_text("Document 4 is back in the list.")) << term->screen_text();
    term->send_key(Key::ENTER);
    expect_list();
    expect_item(0, "Document 4");
    // The restored document is the only entry and so the first, which opens under FIRST_TITLE. The
    // test therefore waits for its text instead of its description.
    open_entry(0, "Doc 4 line 01");
  }
  EXPECT_EQ(dir.read("rev_leg.sys"), crlf("4.doc Document 4\n"));
}

TEST_F(RevQlo, UnreadableDocumentShowsAMessageAndAnEmptyView) {
  dir.write("rev_leg.sys", crlf("1.doc Guide\n2.doc Readable\n7.doc Gone missing\n"));
  dir.write("1.doc", crlf("guide\n"));
  dir.write("2.doc", crlf("Readable text\n"));
  start();
  // A readable document is opened first so that text left over from it would be noticed in the
  // empty view of the missing one.
  open_entry(1, "Readable");
  ASSERT_TRUE(term->wait_for_text("Readable text"));
  term->send_key(Key::ESCAPE);
  expect_list();
  open_entry(2, "Gone missing");
  ASSERT_TRUE(term->wait_for_text("This document could not be read:"));
  term->send_key(Key::ENTER);
  ASSERT_TRUE(term->wait_for_gone("This document could not be read:"));
  EXPECT_TRUE(term->contains("Gone missing"));
  EXPECT_FALSE(term->contains("Readable text"));  // never the previous document
  for (int row = 0; row < 16; ++row) expect_line(row, "");
  // Alt-D still takes the entry out.
  term->send_alt('d');
  // With no file to keep, the list comes back without the message that delete_shown expects.
  expect_list();
  ASSERT_TRUE(term->wait_for_gone("Gone missing"));
  EXPECT_EQ(dir.read("rev_leg.sys"), crlf("1.doc  Guide\n2.doc  Readable\n"));
}

TEST_F(RevQlo, RegisterNamingAPathOutsideNeverDeletesIt) {
  // The package lies in dir/inner, so the register's "../x.doc" is dir/x.doc.
  dir.write("inner/rev_leg.sys", crlf("1.doc Guide\n../x.doc  evil\n"));
  dir.write("inner/1.doc", crlf("guide\n"));
  dir.write("x.doc", crlf("not to be touched\n"));
  harness::Options o = options();
  // options() puts the QUILLO setting first in `env`, and this line depends on that order. The
  // printer setting after it stays as it was.
  o.env[0] = quillo_for(dir.path() + "/inner");
  term = std::make_unique<harness::Terminal>(o);
  ASSERT_TRUE(term->wait_for_text(LIST_TITLE));
  open_entry(1, "evil");
  ASSERT_TRUE(term->wait_for_text("This document could not be read:"));
  EXPECT_FALSE(term->contains("not to be touched"));
  term->send_key(Key::ENTER);
  ASSERT_TRUE(term->wait_for_gone("This document could not be read:"));
  term->send_alt('d');
  // The entry is taken out of the register, but the file it names is neither read nor moved, as
  // the last two checks confirm.
  ASSERT_TRUE(term->wait_for_text("the file ../x.doc was left in place.")) << term->screen_text();
  term->send_key(Key::ENTER);
  expect_list();
  ASSERT_TRUE(term->wait_for_gone("evil"));
  EXPECT_EQ(dir.read("inner/rev_leg.sys"), crlf("1.doc  Guide\n"));
  EXPECT_EQ(dir.read("x.doc"), crlf("not to be touched\n"));
}

TEST_F(RevQlo, DocumentSavedMeanwhileSurvivesADeletion) {
  write_documents(dir, 3);
  start();
  // A second program saves a document while the list is open.
  std::ofstream(dir.path() + "/rev_leg.sys", std::ios::binary | std::ios::app)
      << "4.doc Saved meanwhile\r\n";
  dir.write("4.doc", crlf("new\n"));
  open_entry(1, "Document 2");
  delete_shown("2");
  expect_list();
  ASSERT_TRUE(term->wait_for_gone("Document 2"));
  // The line for 4.doc was added after the list had been read, so it survives only if the deletion
  // works from the register as it now stands on disk.
  EXPECT_EQ(dir.read("rev_leg.sys"),
            crlf("1.doc  Document 1\n3.doc  Document 3\n4.doc  Saved meanwhile\n"));
  EXPECT_TRUE(dir.exists("4.doc"));
  EXPECT_FALSE(dir.exists("2.doc"));
}

// A failed rewrite is told and changes nothing; rev_qlo goes on.
TEST_F(RevQlo, FailedRewriteSaysWhyAndKeepsTheDocument) {
  write_documents(dir, 2);
  start();
  // The register cannot be replaced: a directory has taken its place.
  std::remove((dir.path() + "/rev_leg.sys").c_str());
  // Writing a file below that name makes rev_leg.sys a directory. The file of that name had to be
  // removed first, and the list already read at the start still lets the document be opened.
  dir.write("rev_leg.sys/blocker", "x");
  open_entry(1, "Document 2");
  term->send_alt('d');
  ASSERT_TRUE(term->wait_for_text("The document was not deleted:")) << term->screen_text();
  EXPECT_TRUE(term->contains("rev_leg.sys: a folder has that name.")) << term->screen_text();
  term->send_key(Key::ENTER);
  expect_list();
  EXPECT_TRUE(dir.exists("2.doc"));
  term->send_key(Key::ESCAPE);
  ASSERT_TRUE(term->wait_exit());
  EXPECT_EQ(term->exit_code(), 0);
}

// A deletion never removes a document it cannot keep in deleted/.
TEST_F(RevQlo, ADeletionThatDeletedCannotTakeIsRefusedWithTheReason) {
  write_documents(dir, 2);
  dir.write("deleted", "a plain file\n");
  start();
  open_entry(1, "Document 2");
  term->send_alt('d');
  ASSERT_TRUE(term->wait_for_text("The document was not deleted:")) << term->screen_text();
  EXPECT_TRUE(term->contains("deleted: it is a file, not a folder.")) << term->screen_text();
  term->send_key(Key::ENTER);
  expect_list();
  expect_item(1, "Document 2");
  EXPECT_TRUE(dir.read("2.doc").starts_with("Doc 2 line ")) << "the document kept";
  // The single blanks show that the register was not rewritten: the refusal comes before any
  // change to it.
  EXPECT_EQ(dir.read("rev_leg.sys"), crlf("1.doc Document 1\n2.doc Document 2\n"));
}

// Two rev_qlo deleting the same entry: the second is told, not ended.
TEST_F(RevQlo, AnEntryAnotherSessionDeletedIsToldAndTheListReadAgain) {
  write_documents(dir, 3);
  start();
  open_entry(1, "Document 2");
  // This stands in for the other session. It takes out the entry while the viewer has it open, and
  // uses the two blanks of a rewritten register.
  dir.write("rev_leg.sys", crlf("1.doc  Document 1\n3.doc  Document 3\n"));
  term->send_alt('d');
  ASSERT_TRUE(term->wait_for_text("This document was already deleted")) << term->screen_text();
  term->send_key(Key::ENTER);
  expect_list();
  // Document 3 has moved up to the second row, which can only come from reading the register
  // again.
  expect_item(1, "Document 3");
  EXPECT_FALSE(term->contains("Document 2"));
  EXPECT_TRUE(dir.exists("2.doc")) << "the other session's business";
  EXPECT_EQ(dir.read("rev_leg.sys"), crlf("1.doc  Document 1\n3.doc  Document 3\n"));
}

TEST_F(RevQlo, ALineNamingTheRegisterLeavesTheRegisterInPlace) {
  dir.write("rev_leg.sys", crlf("1.doc Guide\nrev_leg.sys  x\n"));
  dir.write("1.doc", crlf("guide\n"));
  start();
  open_entry(1, "x");
  term->send_alt('d');
  ASSERT_TRUE(term->wait_for_text("the file rev_leg.sys was left in place.")) << term->screen_text();
  term->send_key(Key::ENTER);
  expect_list();
  // The file must still exist and hold the remaining entry. Treating rev_leg.sys as the document's
  // file would have moved the register away along with its line.
  EXPECT_EQ(dir.read("rev_leg.sys"), crlf("1.doc  Guide\n"));
}

}  // namespace
}  // namespace rev_qlo_test
