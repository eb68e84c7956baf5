// File-level rules: what the line readers and the wrap do with a file.
#include "engine/package_files.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/questionnaire_script.h"
#include "engine/assemble.h"
#include "engine/catalogue.h"
#include "storage/line_file.h"

namespace {
// Catalogue and register lines are read 81 characters at a time, newline
// included; the rest of a longer line is read as an entry of its own.
constexpr std::size_t LIST_LINE = LIST_READ_BUFFER - 2;
}  // namespace

// Goes through the bytes and counts lines by '\n'. Since the message is the key in seen, each
// different control character is reported once, at its first line. A tab counts as one; bytes from
// 0x80 up pass.
std::vector<Fault> byte_faults(const std::string& file, const std::string& bytes) {
  std::vector<Fault> faults;
  int line = 1;
  std::set<std::string> seen;  // one fault of a kind per file is enough to act on
  // Takes line by reference, so a fault gets the line reached at that moment.
  const auto fault = [&](std::string what) {
    if (seen.insert(what).second) faults.push_back({file, line, std::move(what)});
  };
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Where char is signed, a byte from 0x80 up would be negative and would pass for a control
    // character below.
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c == '\n') {
      ++line;
    } else if (c == '\r') {
      // The first test covers a CR as the very last byte and keeps the second from looking past
      // the end.
      if (i + 1 == bytes.size() || bytes[i + 1] != '\n') fault("a CR that ends no line");
    } else if (c < 0x20 || c == 0x7F) {
      fault("the control character " + std::to_string(c) + " (shown as a symbol, never as text)");
    }
  }
  return faults;
}

// Checks each line as a file name, a blank and a title. A catalogue without lines gives one fault
// and ends the check.
std::vector<Fault> catalogue_faults(const std::string& dir) {
  const std::string file = dir + std::string(CATALOGUE_NAME);
  const std::vector<std::string> lines = read_text_lines(file);
  if (lines.empty()) return {{file, 0, missing_file_fault(file, "the catalogue")}};
  std::vector<Fault> faults;
  if (lines.size() == 1)
    faults.push_back({file, 1, "no document kind after the information entry"});
  std::set<std::string> names;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const auto fault = [&](std::string what) {
      faults.push_back({file, static_cast<int>(i) + 1, std::move(what)});
    };
    // In "t.qst A kind" the blank is at 5, the name is "t.qst" and the title "A kind". Without a
    // blank the whole line is the name and the title is empty, so such a line gets both faults.
    const std::size_t blank = line.find(' ');
    const std::string name = line.substr(0, blank);
    const std::size_t title_at = line.find_first_not_of(' ', blank);
    const std::string title = title_at == std::string::npos ? "" : line.substr(title_at);
    if (line.size() > LIST_LINE)
      fault("longer than 80 characters: the rest is read as an entry of its own");
    if (blank == std::string::npos) fault("no blank after the file name");
    if (name.empty() || name.size() > 15) fault("the file name must have 1 to 15 characters");
    if (title.empty() || title.size() > 71) fault("the title must have 1 to 71 characters");
    if (!names.insert(name).second) fault(name + " is named twice");
    if (!name.empty() && !std::filesystem::is_regular_file(dir + name))
      fault(name + " is not in the package");
  }
  return faults;
}

// Checks how each line of a template will be read and wrapped. What its references mean is left to
// the walk.
std::vector<Fault> template_faults(const std::string& file) {
  std::vector<Fault> faults;
  const std::vector<std::string> lines = read_text_lines(file);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    const auto fault = [&](std::string what) {
      faults.push_back({file, static_cast<int>(i) + 1, std::move(what)});
    };
    // A longer line arrives in pieces, and each piece is merged as a line.
    if (l.size() >= static_cast<std::size_t>(LINE_READ_LIMIT))
      fault("longer than " + std::to_string(LINE_READ_LIMIT - 1) + " characters: read in pieces");
    // The length check above still holds for these lines; only the check for long words is passed
    // over.
    if (l.starts_with("/*")) continue;
    std::size_t run = 0, longest = 0;
    for (char c : l) {
      // A blank sets the run back to 0, so "ab cde" counts 1, 2, 0, 1, 2, 3 and the longest is 3.
      run = c == ' ' ? 0 : run + 1;
      longest = std::max(longest, run);
    }
    // A word of exactly the document's width still fits a line.
    if (longest > static_cast<std::size_t>(DOCUMENT_WIDTH)) {
      fault(
          std::to_string(longest) +
          " characters without a blank: the document's lines hold 66, so it is cut in the middle");
    }
  }
  return faults;
}

// A file without lines gives no fault here. A name in the catalogue that has no file is reported
// by catalogue_faults.
std::vector<Fault> information_faults(const std::string& file) {
  std::vector<Fault> faults;
  const std::vector<std::string> lines = read_text_lines(file);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Measures the whole line, blanks included, because the viewer cuts it where a template would
    // be wrapped. A line of exactly the width passes.
    if (lines[i].size() > static_cast<std::size_t>(DOCUMENT_WIDTH))
      faults.push_back({file, static_cast<int>(i) + 1,
                        std::to_string(lines[i].size()) + " characters: the viewer shows 66"});
  }
  return faults;
}
