// How a template line's references are read; the merge and the package
// check both take them from here.
#include "engine/answer_reference.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every reference of a line as "marker number [at,end)".
std::vector<std::string> read_all(std::string_view line) {
  std::vector<std::string> out;
  for (auto r = next_reference(line, 0); r; r = next_reference(line, r->end))
    out.push_back(std::string(1, r->marker) + std::to_string(r->number) + " [" +
                  std::to_string(r->at) + "," + std::to_string(r->end) + ")");
  return out;
}

TEST(AnswerReference, EdgeReferences) {
  struct Case {
    const char* line;
    std::vector<std::string> refs;
  };
  const Case cases[] = {
      {"no references", {}},
      {"Name: @12", {"@12 [6,9)"}},                // at the end of the line
      {"!7.", {"!7 [0,2)"}},                       // digits stop at the punctuation
      {"@007 pays", {"@7 [0,4)"}},                 // leading zeros
      {"Name: @65548", {"@12 [6,12)"}},            // wraps as 16 bits, as the table does
      {"@40000", {"@-25536 [0,6)"}},               // past 32767: a negative number
      {"@99999999999999999999x", {"@-1 [0,21)"}},  // a long run wraps digit by digit
      {"Call @ noon! a@b", {"@0 [5,6)", "!0 [11,12)", "@0 [14,15)"}},  // punctuation: answer 0
      {"@1!2", {"@1 [0,2)", "!2 [2,4)"}},                              // back to back
      {"@", {"@0 [0,1)"}},
  };
  for (const Case& c : cases) EXPECT_EQ(read_all(c.line), c.refs) << c.line;
}

}  // namespace
