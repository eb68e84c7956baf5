// A questionnaire as written: its questions with their lines, options and
// the block each stands in, and the faults of its format. The lines are
// classified by the interpreter's own classify_line.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fault.h"
#include "engine/interview_lines.h"

struct ScriptOption {
  std::string text;      // as the interpreter shows it
  int continuation = 0;  // lines under it
};

struct ScriptQuestion {
  int line = 0;  // from 0
  LineKind kind = LineKind::NONE;
  int number = 0;    // the answer number, or a yes/no question's part number
  std::string word;  // the first word, up to the first blank
  std::string prompt;
  std::vector<ScriptOption> options;  // choices; a yes/no question has Yes and No
  int block = -1;                     // the part of the "#if" block it stands in; -1 outside any
  std::string help;                   // its help lines joined by '\n'; empty: none
};

struct Script {
  std::string dir;  // the package directory: empty or ending in '/'
  std::string name;
  std::vector<std::string> lines;
  std::vector<ScriptQuestion> questions;
  std::map<int, std::size_t> question_at;      // line -> index in questions
  std::map<int, std::size_t> answer_question;  // answer number -> index
  std::map<int, int> part_line;                // part -> the first line that adds it
  // part -> the first answer that adds it ("#7 = yes", "#3/#4 = 2"); empty
  // when a part switch adds it first.
  std::map<int, std::string> part_answer;
  std::vector<Fault> faults;

  std::string file() const { return dir + name; }
  const ScriptQuestion* answer(int number) const;
};

// Reads and lints the questionnaire `name` in `dir`.
Script read_script(const std::string& dir, const std::string& name);

// The lines of a file without their line ends (CR LF or LF); empty when it
// cannot be read.
std::vector<std::string> read_text_lines(const std::string& path);
// The fault of a file that read_text_lines found nothing in: "<what> is
// missing or empty", or why it cannot be read.
std::string missing_file_fault(const std::string& path, std::string_view what);
