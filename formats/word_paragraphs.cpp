#include "formats/word_paragraphs.h"

#include <cstdlib>
#include <optional>
#include <string_view>

#include "engine/assemble.h"
#include "engine/unwrap.h"
#include "formats/document_text.h"

namespace {

// A template centres a heading by hand, with an answer's length unknown, so
// a line counts as centred when its blanks on the left are within this many
// of those that would centre it; an indentation this small or smaller is an
// indentation.
constexpr int CENTRING_SLACK = 4;
constexpr int LEAST_CENTRED_INDENT = 5;
// A signature line starts with a rule of underscores at least this long;
// shorter ones are blanks to fill in.
constexpr std::size_t SIGNATURE_RULE = 10;

// Three blanks or more inside a line line up what follows them with the
// lines about it (a caption's case number, the date beside a signature);
// two are the end of a sentence.
constexpr std::string_view ALIGNING_BLANKS = "   ";

struct Shape {
  WordParagraph paragraph;
  int lines = 1;
  std::string_view body;  // its text in code page 437, as paragraph.text
  std::size_t length = 0;  // of its text, in the document's columns
};

Shape shape_of(const WrappedParagraph& p) {
  const std::string_view text = p.text;
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return {.paragraph = {}, .lines = p.lines, .body = {}};
  const std::string_view body = text.substr(start, text.find_last_not_of(' ') + 1 - start);
  return {.paragraph = {.text = cp437_line_to_utf8(body),
                        .indent = static_cast<int>(start),
                        .tabs = {}},
          .lines = p.lines,
          .body = body,
          .length = body.size()};
}

// In a line of its own, a tab to a stop at the column the blanks reached
// keeps what follows them there in any typeface.
void align_columns(Shape& s) {
  if (s.lines > 1 || s.paragraph.centred) return;
  std::string text;
  std::size_t from = 0;
  for (std::size_t run; (run = s.body.find(ALIGNING_BLANKS, from)) != std::string_view::npos;) {
    const std::size_t next = s.body.find_first_not_of(' ', run);  // the body ends in no blank
    (text += cp437_line_to_utf8(s.body.substr(from, run - from))) += '\t';
    s.paragraph.tabs.push_back(s.paragraph.indent + static_cast<int>(next));
    from = next;
  }
  if (!s.paragraph.tabs.empty()) s.paragraph.text = text + cp437_line_to_utf8(s.body.substr(from));
}

bool looks_centred(const Shape& s) {
  const int centring = (DOCUMENT_WIDTH - static_cast<int>(s.length)) / 2;
  return s.lines == 1 && s.paragraph.indent >= LEAST_CENTRED_INDENT &&
         std::abs(centring - s.paragraph.indent) <= CENTRING_SLACK;
}

// Lines one under another at the same indentation are a block: an indented
// list keeps its left edge unless every line of it sits centred, as a title
// and the name under it do.
void centre_headings(std::vector<Shape>& shapes) {
  for (std::size_t i = 0; i < shapes.size();) {
    std::size_t end = i + 1;
    bool centred = looks_centred(shapes[i]);
    while (end < shapes.size() && shapes[end].length > 0 && shapes[i].length > 0 &&
           shapes[end].paragraph.indent == shapes[i].paragraph.indent) {
      centred = centred && looks_centred(shapes[end]);
      ++end;
    }
    for (; i < end; ++i) shapes[i].paragraph.centred = centred;
  }
}

bool is_signature_line(const Shape& s) {
  return s.paragraph.text.find_first_not_of('_') >= SIGNATURE_RULE;
}

// Where the block of a signature line starts: at the centred heading above
// it, when no more than one paragraph of several lines stands between
// them (a notary's statement), else at the nearest such paragraph, the
// clause that leads to the signing. A form of lines of their own has
// neither: there the block takes in no more lines above its signature than
// a third of a page, so that holding it together never empties a page.
std::size_t signing_block_start(const std::vector<Shape>& shapes, std::size_t signature) {
  constexpr int MOST_LINES_ABOVE = 16;
  std::optional<std::size_t> lead_in;
  int lines = 0;
  for (std::size_t j = signature; j-- > 0;) {
    if (shapes[j].paragraph.centred) return j;
    if (shapes[j].lines == 1) {
      if (++lines > MOST_LINES_ABOVE) return lead_in.value_or(j + 1);
      continue;
    }
    if (lead_in) return *lead_in;
    lead_in = j;
  }
  return lead_in.value_or(0);
}

// A signing block, from its start to the last line under the rule.
void keep_signing_block(std::vector<Shape>& shapes, std::size_t signature) {
  std::size_t end = signature;
  while (end + 1 < shapes.size() && shapes[end + 1].length > 0) ++end;
  const std::size_t start = signing_block_start(shapes, signature);
  for (std::size_t i = start; i <= end; ++i) {
    WordParagraph& p = shapes[i].paragraph;
    if (i < end) p.keep_with_next = true;
    if (i > start && shapes[i].lines > 1) p.keep_together = true;
  }
}

// A heading never ends a page: it and the blank lines under it keep with
// the text that follows.
void keep_heading_with_text(std::vector<Shape>& shapes, std::size_t heading) {
  shapes[heading].paragraph.keep_with_next = true;
  for (std::size_t i = heading + 1; i + 1 < shapes.size() && shapes[i].length == 0; ++i)
    shapes[i].paragraph.keep_with_next = true;
}

}  // namespace

std::vector<WordParagraph> word_paragraphs(const LineTable& document) {
  const std::vector<WrappedParagraph> unwrapped = unwrap_document(document);
  std::vector<Shape> shapes;
  for (const WrappedParagraph& p : unwrapped) shapes.push_back(shape_of(p));
  centre_headings(shapes);
  for (Shape& s : shapes) align_columns(s);
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    if (shapes[i].paragraph.centred) keep_heading_with_text(shapes, i);
    if (shapes[i].length > 0 && is_signature_line(shapes[i])) keep_signing_block(shapes, i);
  }
  std::vector<WordParagraph> paragraphs;
  paragraphs.reserve(shapes.size());
  for (Shape& s : shapes) paragraphs.push_back(std::move(s.paragraph));
  return paragraphs;
}

double columns_width(const Paper& paper, int columns) {
  return text_width(paper) * columns / DOCUMENT_WIDTH;
}
