// A paragraph's last line keeps the blank that the merge put after every
// template line; a line the wrap cut loses the blank it was cut at. Where
// that sign is missing or misleads (a full 66-character last line; a cut
// between two blanks), the next line decides: a paragraph after a paragraph
// either follows a blank line or starts with the indentation of a new
// template line, while a continuation starts at the margin. Wherever the
// two readings differ, both wrap into the same lines.
#include "engine/unwrap.h"

#include <string_view>

#include "engine/assemble.h"

namespace {

bool ends_paragraph(std::string_view line, const char* next) {
  return line.empty() || line.ends_with(' ') || next == nullptr || next[0] == '\0' ||
         next[0] == ' ';
}

// A line of the full width without a blank was cut inside a word, so it
// joins the next with nothing between them.
std::string_view joint(std::string_view line) {
  const bool cut_in_word = line.size() == static_cast<std::size_t>(DOCUMENT_WIDTH) &&
                           line.find(' ') == std::string_view::npos;
  return cut_in_word ? "" : " ";
}

}  // namespace

std::vector<WrappedParagraph> unwrap_document(const LineTable& document) {
  std::vector<WrappedParagraph> paragraphs;
  bool open = false;
  for (int i = 0; i < document.count; ++i) {
    const std::string_view line = document.line[i];
    if (open) {
      WrappedParagraph& p = paragraphs.back();
      p.text += joint(document.line[i - 1]);
      p.text += line;
      ++p.lines;
    } else {
      paragraphs.push_back({.text = std::string(line), .first_line = i});
    }
    open = !ends_paragraph(line, i + 1 < document.count ? document.line[i + 1] : nullptr);
  }
  return paragraphs;
}
