/*
 * Builds repeatable filler that reads like numbered lease paragraphs: legal_lines takes words in
 * turn from a fixed list and trims each line to an exact width, and legal_text joins those same
 * lines with newlines.
 */
#include "bench/screen/legal_text.h"

#include <array>
#include <string_view>

namespace bench {
namespace {

constexpr std::array<std::string_view, 48> WORDS = {
    "the",       "Tenant",      "shall",    "pay",       "to",     "Landlord", "as",
    "rent",      "for",         "premises", "described", "above",  "a",        "monthly",
    "sum",       "of",          "dollars",  "payable",   "in",     "advance",  "on",
    "first",     "day",         "each",     "month",     "during", "term",     "this",
    "Agreement", "without",     "demand",   "deduction", "or",     "set-off",  "and",
    "any",       "installment", "not",      "received",  "within", "five",     "days",
    "after",     "due",         "date",     "bears",     "late",   "charge"};

}  // namespace

std::vector<std::string> legal_lines(int count) {
  std::vector<std::string> lines;
  // Carries on from line to line, so neighbouring lines start at different words.
  std::size_t next = 0;
  for (int i = 0; i < count; ++i) {
    // Numbered like the paragraphs of a lease, then words up to 62..66 columns.
    std::string line = std::to_string(i + 1) + ". ";
    const std::size_t width = 62 + static_cast<std::size_t>(i % 5);
    while (line.size() < width) {
      std::string_view word = WORDS[next++ % WORDS.size()];
      // A word that does not fit is used up and replaced by the start of this filler; with 4
      // columns left that is "and ".
      if (line.size() + word.size() > width) word = std::string_view("and or to a of").substr(0, width - line.size());
      line += word;
      if (line.size() < width) line += ' ';
    }
    line.resize(width);
    // A line cut after a space, as with "and ", ends in a full stop, so its last column is never
    // blank.
    if (line.back() == ' ') line.back() = '.';
    lines.push_back(line);
  }
  return lines;
}

std::string legal_text(int count) {
  std::string text;
  for (const std::string& line : legal_lines(count)) text += line + "\n";
  return text;
}

}  // namespace bench
