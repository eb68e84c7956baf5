#include "text/wrap_at_blanks.h"

#include <algorithm>

std::vector<std::string_view> wrap_at_blanks(std::string_view text, std::size_t width) {
  std::vector<std::string_view> rows;
  while (text.size() > width) {
    std::size_t cut = text.rfind(' ', width);
    // A blank in the first column would give an empty row and no progress.
    if (cut == 0 || cut == std::string_view::npos) cut = width;
    rows.push_back(text.substr(0, cut));
    text.remove_prefix(cut);
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  }
  rows.push_back(text);
  return rows;
}
