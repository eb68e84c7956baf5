/*
 * Checks an exported PDF by having pdftotext write the box of each word and comparing those boxes
 * with the text the PDF should show. pdf_shows leaves the tool's output beside the PDF, pages_of
 * turns it into pages of sorted words, and the text is cut into the same pages by line count. The
 * page count is settled first, since the later slicing of the text relies on it. Each page is then
 * tested for size, margins, letter width, footer and body, and the first mismatch ends the check
 * with a message saying where it is.
 */
#include "tests/cli/pdf_pages.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <tuple>
#include <vector>

#include "tests/cli/run_quillo.h"

namespace {

struct Word {
  double x_min, y_min, x_max, y_max;
  std::string text;
};

struct Page {
  double width = 0, height = 0;
  std::vector<Word> words;
};

// The number in name="..." within the tag, or -1 when the attribute is missing. The 2 skips the
// equals sign and the opening quote, and atof stops at the closing one: xMin="72.5" gives 72.5.
double attribute(const std::string& tag, const std::string& name) {
  const std::size_t at = tag.find(name + "=\"");
  return at == std::string::npos ? -1 : std::atof(tag.c_str() + at + name.size() + 2);
}

std::string unescaped(std::string text) {
  // The ampersand comes last, so an escaped entity is not decoded twice: "&amp;lt;" has no "&lt;"
  // in it when that one is looked for, and ends as the literal "&lt;".
  for (const auto& [entity, c] :
       {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}}) {
    for (std::size_t at; (at = text.find(entity)) != std::string::npos;)
      text.replace(at, std::string_view(entity).size(), c);
  }
  return text;
}

// Works line by line, so it relies on pdftotext putting each page tag and each word on a line of
// its own, and a page tag before the words that belong to it.
std::vector<Page> pages_of(const std::string& html) {
  std::vector<Page> pages;
  std::istringstream in(html);
  for (std::string line; std::getline(in, line);) {
    if (line.find("<page ") != std::string::npos) {
      pages.push_back({attribute(line, "width"), attribute(line, "height"), {}});
    } else if (const std::size_t open = line.find("<word "); open != std::string::npos) {
      const std::size_t from = line.find('>', open) + 1;
      pages.back().words.push_back({attribute(line, "xMin"), attribute(line, "yMin"),
                                    attribute(line, "xMax"), attribute(line, "yMax"),
                                    unescaped(line.substr(from, line.find("</word>") - from))});
    }
  }
  // In reading order, row by row, whatever order the reader guessed (it
  // takes a signature line and the name under it for columns).
  for (Page& page : pages) {
    // y grows downwards from the top of the page, so the smallest y_min is the top row and x_min
    // orders the words within a row. pdf_shows also relies on this order to find the footer at the
    // back.
    std::sort(page.words.begin(), page.words.end(), [](const Word& a, const Word& b) {
      return std::tie(a.y_min, a.x_min) < std::tie(b.y_min, b.x_min);
    });
  }
  return pages;
}

// Splitting at white space drops indents and empty lines, which leave no words in the PDF to
// compare with.
std::vector<std::string> words_of(const std::vector<std::string>& lines) {
  std::vector<std::string> words;
  for (const std::string& l : lines) {
    std::istringstream in(l);
    for (std::string w; in >> w;) words.push_back(w);
  }
  return words;
}

std::string joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& w : words) text += (text.empty() ? "" : " ") + w;
  return text;
}

// PDF units are points, 72 to the inch: the margins must be at least 54 points, and the left and
// bottom ones at most 90.
constexpr double LEAST = 0.75 * 72;
constexpr double MOST = 1.25 * 72;

}  // namespace

::testing::AssertionResult pdf_shows(const std::string& pdf_path, const std::string& text,
                                     const Paper& paper) {
  const std::string html = pdf_path + ".html";
  if (std::system(("pdftotext -bbox '" + pdf_path + "' '" + html + "'").c_str()) != 0)
    return ::testing::AssertionFailure() << "pdftotext failed on " << pdf_path;
  const std::vector<Page> pages = pages_of(read_file(html));
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  const auto per_page = static_cast<std::size_t>(pdf_page_lines(paper));
  // Rounded up: 60 lines at 55 a page give (60 + 54) / 55 = 2. An empty text still takes one page,
  // which carries the footer.
  const std::size_t expected = std::max<std::size_t>(1, (lines.size() + per_page - 1) / per_page);
  if (pages.size() != expected)
    return ::testing::AssertionFailure()
           << pages.size() << " pages for " << lines.size() << " lines, " << per_page << " a page";
  // 66 columns fill the width between the margins.
  const double pitch = (paper.width - 2 * PDF_MARGIN) / 66;
  // The leftmost word over the whole document. An indented line may start further right, so the
  // upper limit is tested after the last page and not word by word.
  double left = paper.width;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    const Page& page = pages[p];
    const std::string where = "page " + std::to_string(p + 1) + ": ";
    if (std::abs(page.width - paper.width) > 0.5 || std::abs(page.height - paper.height) > 0.5)
      return ::testing::AssertionFailure() << where << page.width << " x " << page.height;
    for (const Word& w : page.words) {
      if (w.x_min < LEAST || w.y_min < LEAST || page.width - w.x_max < LEAST ||
          page.height - w.y_max < LEAST)
        return ::testing::AssertionFailure()
               << where << "'" << w.text << "' at " << w.x_min << "," << w.y_min << " - " << w.x_max
               << "," << w.y_max << " is in the margin";
      left = std::min(left, w.x_min);
      // Counts characters, not bytes, by leaving out UTF-8 continuation bytes (10xxxxxx): "café"
      // is 5 bytes but 4 columns. The width per column must then be within 1% of the pitch, which
      // catches a wrong font size or a substituted font of another width.
      const double columns = static_cast<double>(std::count_if(
          w.text.begin(), w.text.end(), [](unsigned char c) { return (c & 0xc0) != 0x80; }));
      if (std::abs((w.x_max - w.x_min) / columns - pitch) > pitch / 100)
        return ::testing::AssertionFailure()
               << where << "'" << w.text << "' is " << w.x_max - w.x_min << " points wide";
    }
    // The footer is the bottom line, below every line of the text.
    if (page.words.empty()) return ::testing::AssertionFailure() << where << "no footer";
    // The last word in sorted order lies on the bottom row. Words less than a point above it still
    // count as footer, so a small difference in height does not push them into the body.
    const double bottom = page.words.back().y_min;
    std::vector<std::string> body, footer;
    for (const Word& w : page.words) (w.y_min < bottom - 1 ? body : footer).push_back(w.text);
    const std::string number =
        "Page " + std::to_string(p + 1) + " of " + std::to_string(pages.size());
    // Other text may stand in the footer before the page number, so its end alone is compared.
    if (!joined(footer).ends_with(number) || page.height - page.words.back().y_max > MOST)
      return ::testing::AssertionFailure()
             << where << "footer '" << joined(footer) << "' for " << number;
    const auto first = std::min(lines.size(), p * per_page);
    const auto last = std::min(lines.size(), first + per_page);
    const std::string want = joined(words_of({lines.begin() + static_cast<std::ptrdiff_t>(first),
                                              lines.begin() + static_cast<std::ptrdiff_t>(last)}));
    if (joined(body) != want)
      return ::testing::AssertionFailure()
             << where << "shows\n  " << joined(body) << "\ninstead of lines " << first + 1 << " to "
             << last << "\n  " << want;
  }
  if (left > MOST)
    return ::testing::AssertionFailure() << "a left margin of " << left / 72 << " inch";
  return ::testing::AssertionSuccess();
}
