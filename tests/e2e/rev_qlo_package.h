// A small package for rev_qlo in a temporary QUILLO directory (a register
// and its documents) and the screen places of the list, the document window
// and the note pad.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/e2e/package_dir.h"
#include "tests/harness/terminal.h"

namespace rev_qlo_test {

using harness::Key;

// Screen places. The list and document windows have their interior at row
// 5, column 2; list items start on interior row 1 at column 1, document
// lines on row 0 at column 4. The note pad's interior is rows 14 to 23 from
// column 3.
inline constexpr int LIST_ROW = 6;
inline constexpr int LIST_COL = 3;
inline constexpr int DOCUMENT_ROW = 5;
inline constexpr int DOCUMENT_COL = 6;
inline constexpr int PAD_ROW = 14;
inline constexpr int PAD_COL = 3;
inline constexpr int LEGEND_ROW = 23;

inline constexpr std::string_view LIST_TITLE = "<< Work with Existing Document >>";
inline constexpr std::string_view FIRST_TITLE = "Press (ESC) for Document Menu";
inline constexpr std::string_view PAD_TITLE = "<<< NOTE PAD         F1 -> HELP >>>";
inline constexpr std::string_view PRINTER_QUESTION = "Is printer ready on device PRN: ? ";

// The action rows of the two viewer legends.
inline std::string saved_view_legend() {
  return harness::to_cp437(
      "│Scroll up/down│Page up/down│Top/bottom│Print│Delete│Note pad│Document menu│");
}
inline std::string saved_view_first_legend() {
  return harness::to_cp437("│Scroll up/down│Page up/down│Top/bottom│Print│Note pad│Document menu│");
}

// The QUILLO setting for a package in dir.
inline std::string quillo_for(const std::string& dir) { return "QUILLO=" + e2e::quillo_dir(dir); }

using e2e::numbered;

// Writes a register of documents "1.doc" ... named "Document 1" ... with
// `lines` lines each ("Doc k line 01" ...).
inline void write_documents(const harness::TempDir& dir, int count, int lines = 3) {
  std::string reg;
  for (int k = 1; k <= count; ++k) {
    reg += std::to_string(k) + ".doc Document " + std::to_string(k) + "\n";
    dir.write(std::to_string(k) + ".doc",
              harness::crlf(numbered("Doc " + std::to_string(k) + " line ", lines)));
  }
  dir.write("rev_leg.sys", harness::crlf(reg));
}

// Text padded with blanks to width, for comparing with a screen row.
inline std::string padded(std::string_view text, std::size_t width) {
  std::string out(text);
  out.resize(width, ' ');
  return out;
}

}  // namespace rev_qlo_test
