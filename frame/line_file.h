// The line-file loader: a DOS text file into a table of NUL-terminated lines
// packed back to back in one fixed text area, with no allocation per line.
#pragma once

#include <array>
#include <cstdint>
#include <string>

inline constexpr int LINE_TABLE_LINES = 4000;
inline constexpr int LINE_TEXT_LIMIT = 64000;    // bytes used before the loader stops
inline constexpr int LINE_TEXT_RESERVE = 255;    // room for the line that crosses it
inline constexpr int LINE_READ_LIMIT = 254;      // characters per line read

struct LineTable {
  std::array<char*, LINE_TABLE_LINES> line{};
  std::array<char, LINE_TEXT_LIMIT + LINE_TEXT_RESERVE> text{};
  std::int16_t count = 0;

  LineTable() = default;
  LineTable(const LineTable&) = delete;  // line[] points into text
  LineTable& operator=(const LineTable&) = delete;
};

// 1: read to the end. 0: cannot be opened (table untouched), or a limit was
// reached (the lines read so far are in place and counted).
std::int16_t load_lines(const std::string& path, LineTable& table);
