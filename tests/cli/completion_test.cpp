// The bash completion as bash runs it: the words typed so far in COMP_WORDS,
// the completion function called, its candidates read back.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/cli/run_quillo.h"
#include "tests/harness/terminal.h"

namespace {

// Gives each test a scratch package of its own, with saved documents 0 and 3 and a deleted
// document 7, so the numbers offered are known. completed() writes a small bash script into the
// same directory and returns what it prints.
class Completion : public ::testing::Test {
 protected:
  void SetUp() override {
    package_ = copy_package(dir_.path());
    dir_.write("rev_leg.sys", harness::crlf("0.doc Instructions\n3.doc Lease\n"));
    dir_.write("deleted/7.doc", "x\r\n");
    dir_.write("deleted/7.line", harness::crlf("7.doc Old lease\n"));
  }

  // The candidates for the last of `words` (typed after the program), one
  // a line, with QUILLO naming the scratch package.
  std::string completed(const std::vector<std::string>& words) {
    // Each word goes into single quotes, so an empty word still counts as one, as after a typed
    // blank; a word must not hold a single quote itself.
    std::string script = "source '" QUILLO_COMPLETION "'\nCOMP_WORDS=('" QUILLO_PROGRAM "'";
    for (const std::string& w : words) script += " '" + w + "'";
    // The program is word 0, so words.size() is the index of the last word: {"export", "--"} gives
    // COMP_CWORD=2. Without candidates printf still writes one empty line.
    script += ")\nCOMP_CWORD=" + std::to_string(words.size()) +
              "\n_quillo\nprintf '%s\\n' \"${COMPREPLY[@]}\"\n";
    dir_.write("try.sh", script);
    std::string out;
    // Running inside the scratch directory lets "--package ." and the path "dele" in the cases
    // below find the package and its deleted directory.
    FILE* in =
        ::popen(("cd '" + dir_.path() + "' && QUILLO='" + package_ + "' bash try.sh").c_str(), "r");
    if (in == nullptr) return "popen failed";
    for (int c; (c = std::fgetc(in)) != EOF;) out += static_cast<char>(c);
    ::pclose(in);
    return out;
  }

  harness::TempDir dir_;
  std::string package_;
};

TEST_F(Completion, CommandsOptionsValuesKindsAndNumbers) {
  struct Case {
    std::vector<std::string> words;
    std::string candidates;
  };
  // Bash splits words at "=", so a typed "--paper=a" reaches the function as three words, which
  // the cases with a lone "=" imitate. The whole output is compared, so the order of the
  // candidates counts too.
  const Case cases[] = {
      {{"ex"}, "export\n"},
      {{"help", "as"}, "assemble\n"},
      {{"--"}, "--help\n--version\n--package\n"},
      {{"export", "--"}, "--format\n--output\n--paper\n--package\n--help\n"},
      {{"assemble", "--al"}, "--allow-missing\n"},
      {{"assemble", "--format", ""}, "doc\ntext\npdf\ndocx\nodt\n"},
      {{"export", "--format", ""}, "text\npdf\ndocx\nodt\n"},
      {{"export", "--paper", "a"}, "a4\n"},
      {{"export", "--paper", "=", "a"}, "a4\n"},
      {{"--package", "=", ".", "export", ""}, "0\n3\n"},
      {{"answers", "prom"}, "promnote\n"},
      {{"--package", ".", "answers", "prom"}, "promnote\n"},
      {{"assemble", "-a", "x.ans", "bill"}, "billsale\n"},
      {{"interview", "prom"}, "promnote\n"},
      {{"interview", "--format", ""}, "doc\ntext\npdf\ndocx\nodt\n"},
      {{"interview", "--answers-"}, "--answers-out\n"},
      {{"export", ""}, "0\n3\n"},
      {{"restore", ""}, "7\n"},
      {{"check", "dele"}, "deleted\n"},
  };
  for (const Case& c : cases) {
    std::string typed;
    for (const std::string& w : c.words) typed += " " + w;
    EXPECT_EQ(completed(c.words), c.candidates) << "quillo" << typed;
  }
  // Every command quillo help lists is offered.
  const std::string all = completed({""});
  for (const char* command : {"help", "check", "kinds", "answers", "assemble", "interview", "list",
                              "export", "deleted", "restore"})
    EXPECT_NE(all.find(std::string(command) + "\n"), std::string::npos) << command << "\n" << all;
}

}  // namespace
