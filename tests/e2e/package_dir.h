// What the end-to-end fixtures share about a package laid into a temporary
// directory: the QUILLO value that names it, and numbered lines of text for
// files long enough to scroll.
#pragma once

#include <string>
#include <string_view>

namespace e2e {

// QUILLO's directory for a package in dir. A value whose last but one
// character is '2' selects the two-diskette installation, and a directory's
// name may well end in '2': the "/./" keeps the marker out.
inline std::string quillo_dir(const std::string& dir) { return dir + "/./"; }

// "<prefix>01" ... "<prefix>NN", one per line, LF ends.
inline std::string numbered(std::string_view prefix, int n, int from = 1) {
  std::string text;
  for (int i = from; i < from + n; ++i) {
    text += prefix;
    if (i < 10) text += '0';
    text += std::to_string(i) + "\n";
  }
  return text;
}

}  // namespace e2e
