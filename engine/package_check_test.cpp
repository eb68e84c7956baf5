// The package check on small packages with known faults: each fault found
// at its file and line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/package_check.h"
#include "engine/path_walk.h"
#include "engine/questionnaire_script.h"
#include "storage/test_dir.h"

namespace {

// A line of `all` that begins with `where` and holds `what`.
bool reports(const std::string& all, const std::string& where, const std::string& what) {
  // Several faults can share a file and line, so each place where the prefix occurs is tried until
  // one has the text on the same line. For the last line find gives npos, and substr then takes
  // what remains.
  for (std::size_t at = all.find(where); at != std::string::npos; at = all.find(where, at + 1)) {
    const std::string line = all.substr(at, all.find('\n', at) - at);
    if (line.find(what) != std::string::npos) return true;
  }
  return false;
}

// Puts each fault on a line of its own, which is what lets reports() match a place and a message
// together.
std::string join(const std::vector<Fault>& faults) {
  std::string all;
  for (const Fault& f : faults) all += format_fault(f) + "\n";
  return all;
}

// One directory serves the whole test, so a file written earlier stays in place until the test
// writes it again.
class SmallPackage : public ::testing::Test {
 protected:
  // Shows only what reading the questionnaire finds. The file stays behind as t.qst, ready for
  // walk_faults().
  std::string faults_of(const std::string& questionnaire) {
    dir_.write("t.qst", questionnaire);
    return join(read_script(dir_.prefix(), "t.qst").faults);
  }
  // Shows only what the walk finds. Faults from reading the script are left out, so a test can
  // walk a questionnaire that reading alone would complain about.
  std::string walk_faults() {
    std::vector<Fault> faults;
    for (const auto& [fault, path] : walk_document(read_script(dir_.prefix(), "t.qst")).faults)
      faults.push_back(fault);
    return join(faults);
  }
  // Runs the whole check, which needs a catalogue in the directory, unlike the two helpers above.
  std::string package_faults() {
    std::vector<Fault> faults;
    for (const CheckedFault& f : check_package(dir_.prefix()).faults) faults.push_back(f.fault);
    return join(faults);
  }
  // The prefix of a fault that has a line. Faults of a file as a whole are matched by its path and
  // ": " instead.
  std::string at(const std::string& file, int line) {
    return dir_.path(file) + ":" + std::to_string(line) + ": ";
  }

  TestDir dir_;
};

TEST_F(SmallPackage, EachFormatFaultIsFoundAtItsLine) {
  struct Case {
    std::string text;
    int line;  // 0: the questionnaire is sound
    const char* fault;
  };
  // "@1" and 41 times "/@" make 2 + 82 = 84 characters.
  std::string word_84 = "@1";  // a choice of 42 options
  while (word_84.size() < 84) word_84 += "/@";
  const std::string option_80(80, 'x');
  const Case cases[] = {
      {"#1\r\n@1 Name\r\n#2 Add it?\r\n#if 2\r\n!3 Sum\r\n#endif\r\n", 0, ""},
      {"@1 Name\r\nstray text\r\n", 2, "fits no line kind"},
      {"#if 5\r\n@1 Name\r\n#endif\r\n", 1, "no earlier line adds part 5"},
      {"#1\r\n#2\r\n#if 1\r\n#if 2\r\n#endif\r\n", 4, "inside the block"},
      {"#1\r\n#if 1\r\n@1 Name\r\n", 2, "without \"#endif\""},
      {"#endif\r\n", 1, "without \"#if\""},
      {"@1 (optional) Name\r\n", 1, "does not begin with a letter"},
      {"@1 A prompt far too long to stand in the answer dialog at col 16\r\n", 1,
       "prompt too long"},
      {"@1/@ Pick\r\nOne\r\nTwo\r\n", 1, "Other (type it in)"},
      {"@1/@ Pick\r\n One\r\nOther (type it in)\r\n", 2, "must begin with a non-blank"},
      {"@1/@ Pick\r\nOne\r\n (see below)\r\nOther (type it in)\r\n", 3,
       "continuation line must begin with a letter"},
      {"#1/#2/#3/#4/#5/#6/#7/#8/#9 Pick\r\nA\r\nB\r\nC\r\nD\r\nE\r\nF\r\nG\r\nH\r\nI\r\n", 1,
       "more than 8 options"},
      {"#1/#2 Pick\r\nA\r\nAn option text that runs past the 68 columns the dialog has\r\n", 0, ""},
      {"#1/#2 Pick\r\nA\r\nAn option text that runs on and on past the sixty-eight columns it has "
       "left\r\n",
       3, "too long for the dialog"},
      {"@1/@/@ Pick\r\nOne\r\n", 1, "more options than lines remain"},
      {"@1 Name\r\n!1 Sum\r\n", 2, "used by an earlier question"},
      {"#40000\r\n", 1, "outside 0 to 32767"},
      {"#1/#-2 Pick\r\nA\r\nB\r\n", 3, "outside 0 to 32767"},
      // Help lines: after a question's own lines, never alone or able to
      // pass for a question in older programs, and within their box.
      {"@1/@ Pick\r\nOne\r\n a line\r\nOther (type it in)\r\n? Help\r\n? More\r\n#2 "
       "Ok?\r\n?Yes\r\n",
       0, ""},
      {"? Help\r\n@1 Name\r\n", 1, "follows no question"},
      {"#1\r\n? Help\r\n", 2, "follows no question"},
      {"@1 Name\r\n? Write @2 here\r\n", 2, "no '@' or '#'"},
      {"@1 Name\r\n? " + std::string(57, 'x') + "\r\n", 2, "help line too long"},
      {"@1 Name\r\n" +
           [] {
             std::string s;
             for (int i = 0; i < 11; ++i) s += "? line\r\n";
             return s;
           }(),
       12, "more help lines"},
  };
  // A sound questionnaire must give no fault at all. For the others the named fault must be among
  // those found, and further faults do not fail the case.
  for (const Case& c : cases) {
    const std::string all = faults_of(c.text);
    if (c.line == 0) {
      EXPECT_EQ(all, "") << c.text;
    } else {
      EXPECT_TRUE(reports(all, at("t.qst", c.line), c.fault)) << c.text << "\nfound:\n" << all;
    }
  }
  // Matched by its message alone, with no line.
  EXPECT_NE(faults_of(word_84 + " Pick\r\n").find("first word longer"), std::string::npos);
  // An option of 80 characters is reported once, as the interpreter cuts it.
  const std::string long_option = faults_of("#1/#2 Pick\r\nA\r\n" + option_80 + "\r\n");
  // Compared as a whole, so a second fault for the same line, such as its width in the dialog,
  // would fail here.
  EXPECT_EQ(long_option,
            at("t.qst", 3) + "option text of 80 characters: the interpreter keeps 79\n");
}

// One questionnaire whose paths break each rule of the templates once.
TEST_F(SmallPackage, EveryWalkFaultIsFoundAtItsLine) {
  dir_.write("t.qst",
             "#1\r\n@1 Name\r\n!2 Sum\r\n@3 Place\r\n#2 Add part two again?\r\n#2\r\n"
             "#3/#4 Which ending?\r\nThree\r\nFour\r\n");
  // Answer 2 appears here only in words, answer 9 is never asked, and answer 3 is used in none of
  // the three templates.
  dir_.write("1.arm", "/* opening\r\n   @1 owes!2\r\n@9\r\n");
  // Answer 1 is a text question, so writing it in words is a fault.
  dir_.write("2.arm", "/* amount of a name\r\nin words!1\r\n");
  dir_.write("3.arm", "/* ending\r\nend\r\n");
  // The questionnaire must be sound by itself, so that the faults below come from the walk.
  // Reading it and writing it back leaves the file as it was.
  ASSERT_EQ(faults_of(dir_.read("t.qst")), "");
  const std::string all = walk_faults();
  for (const std::string& fault : {
           at("1.arm", 3) + "refers to @9, which the path never asks",
           at("t.qst", 3) + "answer 2 is an amount not given both in figures and in words",
           at("t.qst", 4) + "answer 3 is asked but no part of the path uses it",
           at("2.arm", 2) + "writes !1 in words, but it is no amount",
           at("t.qst", 5) + "part 2.arm is added twice on a path",
           at("t.qst", 9) + "part 4 has no template file 4.arm",
       }) {
    EXPECT_NE(all.find(fault), std::string::npos) << fault << "\nfound:\n" << all;
  }
  // Two replies to the yes/no question times two endings.
  EXPECT_EQ(walk_document(read_script(dir_.prefix(), "t.qst")).paths, 4);
}

// The check reads a reference as the merge does: a number past 16 bits
// names the answer the merge inserts, one at the end of a line is whole.
TEST_F(SmallPackage, ReferencesAreReadAsTheMergeReadsThem) {
  // 65548 is 65536 + 12, so it names answer 12, and both answers count as used.
  dir_.write("t.qst", "#1\r\n@12 Name\r\n!3 Sum\r\n");
  dir_.write("1.arm", "/* names\r\nName: @65548 owes @3 or!3\r\n");
  EXPECT_EQ(walk_faults(), "");
  // The '@' in "a@b" has no number after it and reads as a reference to answer 0. It is the only
  // fault: "@3" at the end of its line and "!3" alone on the next are both read whole.
  dir_.write("1.arm", "/* names\r\nMail @12 at a@b, owes @3\r\n!3\r\n");
  EXPECT_EQ(walk_faults(), at("1.arm", 2) + "refers to @0, which the path never asks\n");
}

// A part number past 16 bits is the file the merge reads, and so the same
// part as the number it agrees with.
TEST_F(SmallPackage, PartsAreNamedAsTheMergeNamesThem) {
  // 65537 is 65536 + 1, so the walk looks for 1.arm and finds it.
  dir_.write("t.qst", "#65537\r\n");
  dir_.write("1.arm", "x\r\n");
  EXPECT_EQ(walk_faults(), "");
  // Both lines now add part 1, and the fault stands at the second of them.
  dir_.write("t.qst", "#1\r\n#65537\r\n");
  EXPECT_EQ(walk_faults(), at("t.qst", 2) + "part 1.arm is added twice on a path\n");
}

TEST_F(SmallPackage, AChoiceTooTallForTheDialogIsFoundOnTheWalk) {
  dir_.write("t.qst", "#1/#2/#3/#4/#5 Pick\r\nA\r\nB\r\nC\r\nD\r\nE\r\n more\r\n more\r\n");
  // Every part gets its file, so no option is reported for a template that does not exist.
  for (int part = 1; part <= 5; ++part) dir_.write(std::to_string(part) + ".arm", "x\r\n");
  // The five options with two continuation lines take seven lines, and the fault is given at the
  // question, not at an option.
  EXPECT_NE(walk_faults().find(at("t.qst", 1) + "the options do not fit the dialog"),
            std::string::npos);
}

TEST_F(SmallPackage, AnAmountInWordsThatWouldPrintTheErrorIsFound) {
  // The amount stands once in figures and twice in words, which is allowed.
  dir_.write("t.qst", "#1\r\n!1 Sum\r\n");
  dir_.write("1.arm", "/* sum\r\n$@1 and!1 and!1 again\r\n");
  EXPECT_EQ(walk_faults(), "");
  // Answer 1 is an amount in figures only; the typed 999,999,999,999.99 is
  // the largest the words take, so a sum of two in one answer is not.
  dir_.write("t.qst", "#1\r\n@2 Sum of the parts (for example 1.00)\r\n!1 Sum\r\n");
  // Answer 2 is asked with '@', so it is a text, and the template writes it in words.
  dir_.write("1.arm", "/* sum\r\n$@1!1 and!2\r\n");
  EXPECT_NE(walk_faults().find(at("1.arm", 2) + "writes !2 in words, but it is no amount"),
            std::string::npos);
}

TEST_F(SmallPackage, APathOverTheAnswerTableIsFound) {
  std::string questions = "#1\r\n", part = "/* all\r\n";
  for (int n = 1; n <= 51; ++n) {
    questions += "@" + std::to_string(n) + " Name\r\n";
    part += "@" + std::to_string(n) + "\r\n";
  }
  dir_.write("t.qst", questions);
  dir_.write("1.arm", part);
  EXPECT_TRUE(reports(walk_faults(), at("t.qst", 51), "fills all 50 answers")) << walk_faults();
  // Long answers fill the store before the table.
  for (std::size_t at = 0; (at = questions.find(" Name", at)) != std::string::npos;)
    questions.replace(at, 5, " Item");
  dir_.write("t.qst", questions);
  EXPECT_TRUE(reports(walk_faults(), at("t.qst", 41), "fills the 2000-byte answer store"))
      << walk_faults();
}

TEST_F(SmallPackage, ADocumentOverTheMergeLimitIsFound) {
  dir_.write("t.qst", "#1\r\n");
  std::string part = "/* long\r\n";
  // 300 lines of 240 characters make 72,000, well over the limit. The blank at position 60 breaks
  // each line's run of letters once.
  for (int i = 0; i < 300; ++i) part += std::string(240, 'w').replace(60, 1, " ") + "\r\n";
  dir_.write("1.arm", part);
  // The length belongs to the whole document, so the fault names the questionnaire without a line.
  EXPECT_TRUE(reports(walk_faults(), dir_.path("t.qst") + ": ", "reaches 64,000 bytes"))
      << walk_faults();
}

// The first catalogue entry is the information file, the second a kind and the third a name
// without a file. Each of the other files carries the faults that its own sort of check must find.
TEST_F(SmallPackage, FileFaultsAreFoundAtTheirLines) {
  dir_.write("pre_leg.sys", "readme.txt Read me\r\nt.qst A kind\r\nmissing.qst Gone\r\n");
  dir_.write("readme.txt", "fine\r\nbell\a here\r\n" + std::string(67, 'i') + "\r\n");
  dir_.write("t.qst", "#1\r\n");
  dir_.write("1.arm", "/* part\r\n" + std::string(67, '_') + "\r\nok\r\n");
  // The only path adds part 1, so nothing uses this template.
  dir_.write("5.arm", "/* never used\r\ntext\r\n");
  const std::string all = package_faults();
  for (const std::string& fault : {
           at("pre_leg.sys", 3) + "missing.qst is not in the package",
           at("readme.txt", 2) + "the control character 7",
           at("readme.txt", 3) + "67 characters: the viewer shows 66",
           at("1.arm", 2) + "67 characters without a blank",
           dir_.path("5.arm") + ": a template part that no path of any kind uses",
       }) {
    EXPECT_NE(all.find(fault), std::string::npos) << fault << "\nfound:\n" << all;
  }
  const PackageReport report = check_package(dir_.prefix());
  // The entry without a file is reported but not counted as a kind. The questionnaire has no
  // question, so it has a single path.
  EXPECT_EQ(report.kinds, 1);
  EXPECT_EQ(report.paths, 1);
}

}  // namespace
