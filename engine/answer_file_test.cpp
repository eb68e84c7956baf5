// Answer files: what a written file reads back as, the line rules a person
// editing by hand relies on, and every fault named by its line.
#include "engine/answer_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "storage/test_dir.h"

namespace {

using Keyed = std::vector<std::pair<std::string, std::string>>;

// Leaves the line numbers out: responses built by hand carry 0, while those read from a file carry
// their real line, so whole records would not match.
Keyed keyed(const Responses& responses) {
  Keyed out;
  for (const Response& r : responses) out.emplace_back(r.key, r.value);
  return out;
}

TEST(AnswerFile, WrittenFileReadsBackAsItWasWritten) {
  // PC codes beyond ASCII (é, ½, §), trailing and leading blanks, an empty
  // answer and a repeated key all survive.
  const Responses given = {{"@1", "Ren\x82 Dupr\x82  ", 0},
                           {"!2", "1,250.00", 0},
                           {"#7", "yes", 0},
                           {"#3/#4/#5", "One year", 0},
                           {"@9", " \xAB share \x15 4", 0},
                           {"@10", "", 0},
                           {"@1", "again", 0}};
  const std::string text = answer_file_text("promnote.qst", given);
  // Byte 82 of code page 437 must come out as the two UTF-8 bytes C3 A9, and the answer's two
  // trailing blanks must stand before the newline.
  EXPECT_NE(text.find("\nkind = promnote.qst\n@1 = Ren\xC3\xA9 Dupr\xC3\xA9  \n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find('\r'), std::string::npos);
  const AnswerFileRead read = parse_answer_file(text, "n.ans");
  ASSERT_TRUE(read.ok()) << read.error;
  EXPECT_EQ(read.answers.kind, "promnote.qst");
  EXPECT_EQ(keyed(read.answers.responses), keyed(given));
  EXPECT_EQ(read.answers.responses[0].line, 4);  // after the two header comments and the kind
}

// Mixes CR LF with bare LF and leaves the last line without a newline. The five lines before the
// kind are all comments or blank, and the first shows that the byte order mark is removed before
// the comment test.
TEST(AnswerFile, LineRulesOfAHandWrittenFile) {
  const AnswerFileRead read = parse_answer_file(
      "\xEF\xBB\xBF# a byte order mark before a comment\r\n"
      "\r\n"
      "   # indented comment\n"
      "#\n"
      "\t\n"
      "kind = LEASE.QST   \n"
      "@007 =  two blanks keep one\n"
      "!2=350\n"
      "  #5   = No\n"
      "#3/#4 = 2\n"
      "@8 =",
      "x.ans");
  ASSERT_TRUE(read.ok()) << read.error;
  EXPECT_EQ(read.answers.kind, "LEASE.QST");
  // "@007" loses its zeros, "No" keeps its capital, and "@8 =" at the very end is an empty answer
  // rather than a fault.
  EXPECT_EQ(keyed(read.answers.responses), (Keyed{{"@7", " two blanks keep one"},
                                                  {"!2", "350"},
                                                  {"#5", "No"},
                                                  {"#3/#4", "2"},
                                                  {"@8", ""}}));
}

TEST(AnswerFile, FaultsNameTheirLine) {
  // Each expected text is only the start of the message, so the wording after it may change
  // freely. Columns count from 1: in "@1 = 5 " seven characters come before the euro sign, hence
  // column 8. The last two cases have no line number, since a missing kind line has no place to
  // point to.
  const std::pair<const char*, const char*> cases[] = {
      {"kind = a.qst\n@1 Ann\n", "x.ans:2: \"=\" missing after @1"},
      {"kind = a.qst\n= Ann\n", "x.ans:2: no key before \"=\""},
      {"kind = a.qst\n\n@x = Ann\n", "x.ans:3: \"@x\" names no question"},
      {"kind = a.qst\nname = Ann\n", "x.ans:2: \"name\" names no question"},
      {"kind = a.qst\n#= Ann\n", "x.ans:2: \"#\" names no question"},
      {"kind = a.qst\n#7 = perhaps\n", "x.ans:2: #7 is a yes/no question"},
      {"kind = a.qst\n@1 = 5 \xE2\x82\xAC\n", "x.ans:2: column 8: not UTF-8"},  // the euro sign
      {"kind = a.qst\n@1 = \xC3\n", "x.ans:2: column 6: not UTF-8"},
      {"kind = a.qst\n@1 = a\tb\n", "x.ans:2: a tab in the answer"},
      {"kind = a.qst\n@1 = a\x01\n", "x.ans:2: a control character"},
      {"kind = a.qst\nkind = b.qst\n", "x.ans:2: a second \"kind = \" line"},
      {"kind = ../etc/passwd\n", "x.ans:1: \"../etc/passwd\" is not a questionnaire file name"},
      {"kind = .qst\n", "x.ans:1: \".qst\" is not"},
      {"@1 = Ann\n", "x.ans: no \"kind = \" line"},
      {"", "x.ans: no \"kind = \" line"},
  };
  for (const auto& [text, error] : cases) {
    const AnswerFileRead read = parse_answer_file(text, "x.ans");
    // rfind with position 0 can match only at the start, so this is a prefix test. A text read
    // without error gives npos and fails too.
    EXPECT_EQ(read.error.rfind(error, 0), 0u) << text << " gave " << read.error;
  }
}

// The path given to the reader also heads its messages, so a file that can't be opened is named in
// full. 4.ans is never written; the text after its path is the system's wording for that errno.
TEST(AnswerFile, ReadsFromDiskOrSaysWhyNot) {
  TestDir dir;
  const std::string path = dir.write("3.ans", "kind = promnote.qst\n@1 = Ann\n");
  const AnswerFileRead read = read_answer_file(path, ANSWER_FILE);
  ASSERT_TRUE(read.ok()) << read.error;
  EXPECT_EQ(keyed(read.answers.responses), (Keyed{{"@1", "Ann"}}));
  const AnswerFileRead missing = read_answer_file(dir.path("4.ans"), ANSWER_FILE);
  EXPECT_EQ(missing.error, dir.path("4.ans") + ": No such file or directory");
}

}  // namespace
