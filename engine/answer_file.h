// The answer file: an interview's responses as UTF-8 text that a person can
// read and write, kept as n.ans beside a saved n.doc and read by the command
// line's assemble. One line per response, in the order the walk asked:
//
//   # comment (a line whose first non-blank characters are "# " or a lone "#")
//   kind = promnote.qst
//   @1 = Ann Smith        a text question, or a choice question, answer number 1
//   !2 = 1,250.00         an amount question, the amount as typed
//   #7 = yes              a yes/no question with part number 7: yes or no
//   #3/#4/#5 = One year   a part choice: its first word; the option's text or number
//
// KEY is the first word; blanks and '=' follow it, then one blank if there is
// one, and VALUE is the rest of the line as it stands (trailing blanks too).
// Empty lines are comments; CR LF reads as LF. Values are converted between
// UTF-8 and code page 437. When the walk asks a key for the n-th time it
// takes the n-th line with that key. How a response fits its question is the
// interview's business (see Response in interview.h); this file only checks
// what can be checked without the questionnaire.
#pragma once

#include <string>
#include <string_view>

#include "engine/interview.h"
#include "storage/file_read.h"

struct AnswerFile {
  std::string kind;     // the questionnaire's file name
  Responses responses;  // in file order, values in PC codes, each with its line
};

struct AnswerFileRead {
  AnswerFile answers;
  std::string error;  // "name:line: what is wrong"; empty when the file was read
  bool ok() const { return error.empty(); }
};

// Reads the text of an answer file; `name` heads the error message.
AnswerFileRead parse_answer_file(std::string_view text, std::string_view name);

// Reads the answer file at path as `kind` allows (a larger file refused
// before a byte is read); a file that cannot be read is an error too.
AnswerFileRead read_answer_file(const std::string& path, const FileKind& kind);

// The text of an answer file: a comment header, the kind line, then one line
// per response.
std::string answer_file_text(std::string_view kind, const Responses& responses);
