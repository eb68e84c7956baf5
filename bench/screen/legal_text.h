// The text the viewer benchmarks show: lines of a legal document that fill
// the window as a real one does (62 to 66 columns each), every line its
// own, so that a scroll by one line changes nearly every cell of the view.
#pragma once

#include <string>
#include <vector>

namespace bench {

std::vector<std::string> legal_lines(int count);
// The lines, each ending in "\n".
std::string legal_text(int count);

}  // namespace bench
