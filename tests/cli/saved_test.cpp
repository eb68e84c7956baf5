// quillo list, export, deleted and restore on a package directory with saved
// and deleted documents.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/cli/pdf_pages.h"
#include "tests/cli/run_quillo.h"
#include "tests/harness/terminal.h"

namespace {

// Each test starts from a fresh package with two register entries: 0 has no files behind it, 3 has
// both a document and its saved answers. That makes 4 the next free number.
class SavedDocuments : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.write("rev_leg.sys", harness::crlf("0.doc Instructions\n3.doc Bill of sale, J. Ellis\n"));
    std::string doc;
    // Bytes of code page 437: 0x82 is an e with acute accent, 0xc4 a horizontal line. The exports
    // have to translate them, which plain ASCII would not show.
    for (int i = 1; i <= 60; ++i) doc += "Line " + std::to_string(i) + " caf\x82 \xc4\xc4\n";
    dir_.write("3.doc", harness::crlf(doc));
    dir_.write("3.ans", "kind = billsale.qst\n");
  }
  // Puts --package right after the command name, so args must hold at least the command.
  QuilloRun quillo(std::vector<std::string> args) {
    args.insert(args.begin() + 1, {"--package", dir_.path()});
    return run_quillo(args);
  }
  harness::TempDir dir_;
};

TEST_F(SavedDocuments, ListShowsNumbersAnswersAndDescriptions) {
  const QuilloRun run = quillo({"list"});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  // The middle column tells whether an n.ans file lies beside the entry: 3 has one, 0 does not.
  // The number is set right-aligned in four columns.
  EXPECT_EQ(run.out, "   0  -        Instructions\n   3  answers  Bill of sale, J. Ellis\n");
  // A directory without rev_leg.sys is an error, not an empty list.
  harness::TempDir empty;
  const QuilloRun none = run_quillo({"list", "--package", empty.path()});
  EXPECT_EQ(none.exit_code, 1);
  EXPECT_NE(none.err.find("no register"), std::string::npos) << none.err;
}

// rev_qlo shows the first 100 entries; the command reaches every one.
TEST_F(SavedDocuments, ARegisterOfMoreThan100EntriesIsListedAndExportedWhole) {
  std::string reg = "0.doc Instructions\n";
  for (int n = 1; n <= 120; ++n)
    reg += std::to_string(n) + ".doc Document " + std::to_string(n) + "\n";
  dir_.write("rev_leg.sys", harness::crlf(reg));
  // Of the 120 entries this is the one given a file, well past the hundredth, so exporting it
  // proves that the lookup reads on to there.
  dir_.write("115.doc", "one hundred fifteen\r\n");
  EXPECT_NE(quillo({"list"}).out.find(" 120  -        Document 120\n"), std::string::npos);
  EXPECT_EQ(quillo({"export", "115"}).out, "one hundred fifteen\n");
}

// QUILLO=/x/q2/ means /x/q/: a user who named a folder q2 must hear of it.
TEST_F(SavedDocuments, QuilloWithTheTwoDisketteMarkerIsNamedOnStandardError) {
  // With dir_ at /tmp/ab this passes /tmp/ab2/, which is taken as /tmp/ab/. The list therefore
  // succeeds, and standard error names both the value given and the directory used.
  const QuilloRun marked = run_quillo({"list"}, {"QUILLO=" + dir_.path() + "2/"});
  EXPECT_EQ(marked.exit_code, 0) << marked.err;
  EXPECT_NE(marked.out.find("Bill of sale, J. Ellis"), std::string::npos);
  EXPECT_NE(marked.err.find("QUILLO=" + dir_.path() + "2/ ends in the two-diskette marker"),
            std::string::npos)
      << marked.err;
  EXPECT_NE(marked.err.find("the package directory is " + dir_.path() + "/"), std::string::npos);
  // Without the marker nothing may be said, or each ordinary run would carry the notice.
  const QuilloRun plain = run_quillo({"list"}, {"QUILLO=" + dir_.path() + "/"});
  EXPECT_EQ(plain.err, "");
}

TEST_F(SavedDocuments, ExportGivesUtf8TextOrAPdfOfThePrintedPages) {
  const QuilloRun text = quillo({"export", "3"});
  EXPECT_EQ(text.exit_code, 0) << text.err;
  EXPECT_TRUE(text.out.starts_with("Line 1 caf\u00e9 \u2500\u2500\nLine 2 ")) << text.out;
  const QuilloRun pdf = quillo({"export", "3", "--format=pdf", "-o", dir_.path() + "/3.pdf"});
  EXPECT_EQ(pdf.exit_code, 0) << pdf.err;
  // The text export serves as the reference for the PDF, so the two formats have to agree on
  // words, order and page breaks. The line above it ties that text to the translated bytes.
  EXPECT_TRUE(pdf_shows(dir_.path() + "/3.pdf", text.out));
  // An unknown format is a usage error, exit code 2, unlike the 1 for a document that is not
  // there.
  EXPECT_EQ(quillo({"export", "3", "--format", "rtf"}).exit_code, 2);
}

// The text's words, one blank between each two.
std::string words(const std::string& text) {
  std::string w;
  for (const char c : text) {
    const bool blank = c == ' ' || c == '\n';
    // A blank is added only after a character that is not one, so runs shrink to one and leading
    // blanks vanish; a last one is cut off below. " a\n\nb \n" becomes "a b". This makes texts
    // comparable whatever line breaks a reader puts in.
    if (!blank || (!w.empty() && w.back() != ' ')) w += blank ? ' ' : c;
  }
  if (w.ends_with(' ')) w.pop_back();
  return w;
}

// Read back by readers of their own: the words in order (the lines of this
// document do not end in the blank that ends a paragraph, so they flow into
// one), the register's description as the title.
TEST_F(SavedDocuments, ExportGivesDocxAndOdtWithTheDescriptionAsTitle) {
  const QuilloRun text = quillo({"export", "3"});
  // One export format with the outside reader that turns it back into text, and the member of the
  // zip archive that holds its title.
  struct Format {
    const char* name;
    const char* read;  // prints the paragraphs, one a line
    const char* properties;
  };
  for (const Format& f : {Format{"docx", "docx2txt 3.docx -", "docProps/core.xml"},
                          Format{"odt", "odt2txt --width=-1 --encoding=UTF-8 3.odt",
                                 "meta.xml"}}) {
    const std::string file = dir_.path() + "/3." + f.name;
    const QuilloRun run = quillo({"export", "3", "--format", f.name, "-o", file});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    // The commands name their files relative to the package directory, so each has to change into
    // it first.
    const std::string cd = "cd '" + dir_.path() + "' && ";
    // Stops here on failure, since without the reader's output the comparison of words would say
    // nothing about the export.
    ASSERT_EQ(std::system((cd + f.read + " > read.txt").c_str()), 0) << f.name;
    EXPECT_EQ(words(read_file(dir_.path() + "/read.txt")), words(text.out)) << f.name;
    const std::string unzip = cd + "unzip -p 3." + f.name + " " + f.properties + " > title.xml";
    ASSERT_EQ(std::system(unzip.c_str()), 0) << f.name;
    // The "<" after the description is the start of the closing tag, so a title with anything
    // added at its end fails.
    EXPECT_NE(read_file(dir_.path() + "/title.xml").find("<dc:title>Bill of sale, J. Ellis<"),
              std::string::npos)
        << f.name;
  }
}

TEST_F(SavedDocuments, ANumberThatIsNotThereOrNoNumberIsSaidSoInWords) {
  struct Case {
    std::vector<std::string> args;
    int exit_code;
    std::string said;
  };
  // The same bad number gives exit code 1 from export but 2 from restore, and restore puts its own
  // name in the message. Scripts can see both, so both are pinned.
  const Case cases[] = {
      {{"export", "9"}, 1, "quillo: no document 9 in the register\n"},
      {{"export", "abc"}, 1, "quillo: 'abc' is not a document number\n"},
      {{"restore", "abc"}, 2, "quillo: restore: 'abc' is not a document number\n"},
  };
  for (const Case& c : cases) {
    const QuilloRun run = quillo(c.args);
    EXPECT_EQ(run.exit_code, c.exit_code) << c.args[1];
    // Compares the start alone, leaving room for further lines such as a usage hint.
    EXPECT_TRUE(run.err.starts_with(c.said)) << run.err;
  }
}

TEST_F(SavedDocuments, RestoreKeepsTheNumberOrTakesANewOneAndNeverOverwrites) {
  // A deleted document is kept as n.doc, perhaps n.ans, and n.line with its old register line. The
  // lines here have two blanks after the name, while the restored register lines below have one.
  dir_.write("deleted/5.doc", "five\r\n");
  dir_.write("deleted/5.ans", "kind = nda.qst\n");
  dir_.write("deleted/5.line", "5.doc  Mutual NDA, Acme\r\n");
  dir_.write("deleted/3.doc", "old three\r\n");
  dir_.write("deleted/3.line", "3.doc  The first bill of sale\r\n");
  EXPECT_EQ(quillo({"deleted"}).out,
            "   3  -        The first bill of sale\n   5  answers  Mutual NDA, Acme\n");

  // Number 5 is restored first on purpose: the register then ends at 5 and the next new number is
  // 6. Restoring 3 first would have given it 4.
  const QuilloRun five = quillo({"restore", "5"});
  EXPECT_EQ(five.exit_code, 0) << five.err;
  EXPECT_EQ(dir_.read("5.doc"), "five\r\n");
  EXPECT_EQ(dir_.read("5.ans"), "kind = nda.qst\n");
  EXPECT_FALSE(dir_.exists("deleted/5.line"));

  // 3 is in the register again: the restored one becomes 6, after 5.
  const QuilloRun three = quillo({"restore", "3"});
  EXPECT_EQ(three.exit_code, 0) << three.err;
  EXPECT_NE(three.out.find("6.doc"), std::string::npos) << three.out;
  EXPECT_EQ(dir_.read("6.doc"), "old three\r\n");
  // The document that holds number 3 now must still have its own text, not that of the deleted
  // one.
  EXPECT_NE(dir_.read("3.doc").find("Line 1"), std::string::npos);
  EXPECT_EQ(dir_.read("rev_leg.sys"),
            harness::crlf("0.doc Instructions\n3.doc Bill of sale, J. Ellis\n"
                          "5.doc Mutual NDA, Acme\n6.doc The first bill of sale\n"));
  EXPECT_EQ(quillo({"deleted"}).out, "");
  // The first restore emptied the deleted folder of number 3, so a second finds nothing and fails
  // with 1. An argument that is no number is again a 2.
  EXPECT_EQ(quillo({"restore", "3"}).exit_code, 1);
  EXPECT_EQ(quillo({"restore", "x"}).exit_code, 2);
}

// A second deletion of number 8 was kept as deleted/9: it comes back as 8.
TEST_F(SavedDocuments, RestoreTakesTheNumberOfItsLine) {
  // The argument picks the files by name, deleted/9.*, while the number inside the line, 8,
  // decides what the document is called again.
  dir_.write("deleted/9.doc", "eight again\r\n");
  dir_.write("deleted/9.line", "8.doc  Eight, the second\r\n");
  EXPECT_EQ(quillo({"restore", "9"}).exit_code, 0);
  EXPECT_EQ(dir_.read("8.doc"), "eight again\r\n");
  EXPECT_TRUE(dir_.read("rev_leg.sys").ends_with("8.doc Eight, the second\r\n"));
}

// What deleted lists, restore takes: a number of any length, leading
// zeros and all.
TEST_F(SavedDocuments, EveryDocumentDeletedListsCanBeRestored) {
  dir_.write("deleted/1000000000.doc", "big\r\n");
  dir_.write("deleted/1000000000.line", "1000000000.doc  Big\r\n");
  dir_.write("deleted/007.doc", "bond\r\n");
  dir_.write("deleted/007.line", "007.doc  Bond\r\n");
  // The list shows the file's own spelling, zeros included. 007 is padded to four columns, and the
  // ten-digit number simply runs wider.
  EXPECT_EQ(quillo({"deleted"}).out, " 007  -        Bond\n1000000000  -        Big\n");
  // Restore accepts the number as it was listed but writes it without leading zeros, so 007 comes
  // back as 7.doc.
  for (const auto& [number, restored, file, bytes] :
       {std::tuple{"007", "restored 7.doc\n", "7.doc", "bond\r\n"},
        std::tuple{"1000000000", "restored 1000000000.doc\n", "1000000000.doc", "big\r\n"}}) {
    const QuilloRun run = quillo({"restore", number});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.out, restored);
    EXPECT_EQ(dir_.read(file), bytes);
  }
  EXPECT_EQ(quillo({"deleted"}).out, "");
}

// A file of the number on disk, listed or not, is never replaced: the
// restore takes the number the register hands out next.
TEST_F(SavedDocuments, AFileInTheWayIsKeptAndTheRestoreTakesTheNextNumber) {
  dir_.write("deleted/7.doc", "seven\r\n");
  dir_.write("deleted/7.line", "7.doc  Seven\r\n");
  // 7.doc lies on disk without a register line, so looking in the register alone would find 7 free
  // and overwrite it.
  dir_.write("7.doc", "a stray file\r\n");
  const QuilloRun run = quillo({"restore", "7"});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  // The highest number in the register is 3, so the document becomes 4, and the message says why
  // it did not keep 7.
  EXPECT_EQ(run.out, "restored as 4.doc: number 7 is taken again\n");
  EXPECT_EQ(dir_.read("7.doc"), "a stray file\r\n");
  EXPECT_EQ(dir_.read("4.doc"), "seven\r\n");
  EXPECT_TRUE(
      dir_.read("rev_leg.sys").ends_with("3.doc Bill of sale, J. Ellis\r\n4.doc Seven\r\n"));
}

}  // namespace
