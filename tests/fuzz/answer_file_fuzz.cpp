// Arbitrary bytes as an answer file: the reader either names a line or reads
// responses that, written out again, read back the same.
#include <string>
#include <string_view>

#include "engine/answer_file.h"
#include "fuzz_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const AnswerFileRead read = parse_answer_file(text, "n.ans");
  if (!read.ok()) {
    fuzz_check(read.error.starts_with("n.ans"));
    return 0;
  }
  fuzz_check(!read.answers.kind.empty());
  const AnswerFileRead again =
      parse_answer_file(answer_file_text(read.answers.kind, read.answers.responses), "n.ans");
  fuzz_check(again.ok());
  fuzz_check(again.answers.kind == read.answers.kind);
  fuzz_check(again.answers.responses.size() == read.answers.responses.size());
  for (std::size_t i = 0; i < read.answers.responses.size(); ++i) {
    fuzz_check(again.answers.responses[i].key == read.answers.responses[i].key);
    fuzz_check(again.answers.responses[i].value == read.answers.responses[i].value);
  }
  return 0;
}
