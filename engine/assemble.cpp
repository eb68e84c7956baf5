// The merge pass: template lines copied into the document's text area, with
// answer references replaced by the answers or by amounts in words.
#include "engine/assemble.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>

#include "engine/amount.h"
#include "engine/answer_reference.h"

namespace {

// Writes into the text area and stops at the limit, so that no template can
// overrun it; the final NUL always has its byte.
class TextWriter {
 public:
  explicit TextWriter(char* text) : text_(text) {}
  void put(char c) {
    if (pos_ < static_cast<std::size_t>(LINE_TEXT_LIMIT)) {
      text_[pos_++] = c;
    } else {
      full_ = true;
    }
  }
  void put(std::string_view s) {
    const std::size_t n = std::min(s.size(), static_cast<std::size_t>(LINE_TEXT_LIMIT) - pos_);
    std::memcpy(text_ + pos_, s.data(), n);
    pos_ += n;
    if (n < s.size()) full_ = true;
  }
  bool full() const { return full_; }
  std::size_t at() const { return pos_; }
  std::size_t end() {
    text_[pos_] = '\0';
    return pos_;
  }

 private:
  char* text_;
  std::size_t pos_ = 0;
  bool full_ = false;
};

const char* find_answer(const InterviewTables& tables, std::int16_t number) {
  for (int i = 0; i < tables.answer_count; ++i) {
    if (tables.answer[i].number == number) return tables.answer[i].text;
  }
  return nullptr;
}

// Writes the answer a reference names: as typed for '@', in words for '!'.
// A reference to no answer writes nothing. Returns whether what it wrote
// ends in a period.
bool put_answer(const InterviewTables& tables, const AnswerReference& ref, TextWriter& out) {
  const char* answer = find_answer(tables, ref.number);
  if (answer == nullptr) return false;
  if (ref.marker == '@') {
    out.put(answer);
    const std::string_view typed(answer);
    return typed.ends_with('.');
  }
  std::array<char, AMOUNT_WORDS_BUFFER> words{};
  if (amount_in_words(amount_value(answer), words.data()) != 0) {
    out.put(words.data());
  } else {
    out.put(AMOUNT_ERROR);
  }
  return false;
}

// Copies one template line, its answer references replaced, and its blank.
void copy_line(const InterviewTables& tables, std::string_view line, TextWriter& out) {
  std::size_t pos = 0;
  while (const std::optional<AnswerReference> ref = next_reference(line, pos)) {
    out.put(line.substr(pos, ref->at - pos));
    pos = ref->end;
    // An answer that ends a sentence with its own period ("Inc.",
    // "p.m.") takes the place of the template's.
    if (put_answer(tables, *ref, out) && pos < line.size() && line[pos] == '.') ++pos;
  }
  out.put(line.substr(pos));
  out.put(' ');
}

bool is_comment(const char* line) { return line[0] == '/' && line[1] == '*'; }

void merge_line(const InterviewTables& tables, char* line, TextWriter& out) {
  if (char* newline = std::strchr(line, '\n')) *newline = '\0';
  if (is_comment(line)) return;
  if (line[std::strspn(line, " ")] == '\0') {
    out.put('\0');
    return;
  }
  if (line[0] == ' ') out.put('\0');
  copy_line(tables, line, out);
}

// Part `index` of the part list. A line longer than a read comes in
// pieces, each merged as a line of its own and marked with the line's number.
void merge_part(const PackageLocation& package, const InterviewTables& tables, int index,
                TextWriter& out, std::vector<MergeMark>* marks) {
  DosTextReader in(template_part_path(package, tables.part[index]), AUTHORED_FILE);
  std::array<char, LINE_READ_LIMIT + 1> line{};
  std::int32_t number = 1;
  while (!out.full() && in.read_line(line.data(), static_cast<int>(line.size())) > 0) {
    const bool whole = std::strchr(line.data(), '\n') != nullptr;
    if (marks != nullptr && !is_comment(line.data())) {
      marks->push_back({out.at(), {static_cast<std::int16_t>(index), number}});
    }
    merge_line(tables, line.data(), out);
    if (whole) ++number;
  }
}

// The source of the line starting at `start`: the last template line marked
// at or before it.
LineSource source_at(const std::vector<MergeMark>& marks, std::size_t start) {
  const auto after = std::upper_bound(marks.begin(), marks.end(), start,
                                      [](std::size_t at, const MergeMark& m) { return at < m.at; });
  return after == marks.begin() ? LineSource{} : std::prev(after)->source;
}

}  // namespace

std::string template_part_name(std::int32_t part) {
  return std::to_string(static_cast<std::int16_t>(part)) + ".arm";
}

std::string template_part_path(const PackageLocation& package, std::int32_t part) {
  return package.path(PackageFile::TEMPLATE_PART, template_part_name(part));
}

std::size_t merge_document(const PackageLocation& package, const InterviewTables& tables,
                           LineTable& document, std::vector<MergeMark>* marks) {
  TextWriter out(document.text.data());
  for (int i = 0; i < tables.part_count && !out.full(); ++i)
    merge_part(package, tables, i, out, marks);
  return out.end();
}

void assemble_document(const PackageLocation& package, const InterviewTables& tables,
                       LineTable& document) {
  document.count = 0;
  wrap_document(document, merge_document(package, tables, document));
}

void assemble_document(const PackageLocation& package, const InterviewTables& tables,
                       LineTable& document, LineSources& sources) {
  std::vector<MergeMark> marks;
  std::vector<std::size_t> starts;
  document.count = 0;
  wrap_document(document, merge_document(package, tables, document, &marks), &starts);
  sources.clear();
  for (const std::size_t start : starts) sources.push_back(source_at(marks, start));
}
