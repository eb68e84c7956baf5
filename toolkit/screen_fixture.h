// For the toolkit's unit tests: a headless screen (the kit not started) whose
// composite image is read back as UTF-8 rows of the PC glyphs, so that
// expected screens can be written as literals.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "toolkit/internal/composition.h"
#include "charset/cp437.h"
#include "toolkit/output.h"
#include "toolkit/window.h"

namespace screen_test {

inline std::string utf8(char32_t c) {
  std::string out;
  append_utf8(c, out);
  return out;
}

// Screen row `row` from column `col`, `width` cells, as glyphs.
inline std::string row_text(int row, int col, int width) {
  std::string out;
  for (int c = col; c < col + width; ++c) out += utf8(CP437_TO_UNICODE[screen_cell(row, c) & 0xFF]);
  return out;
}

inline std::uint8_t attr_at(int row, int col) { return static_cast<std::uint8_t>(screen_cell(row, col) >> 8); }

// A window buffer row as glyphs.
inline std::string win_row(int win, int row) {
  std::string out;
  const win_spec* s = win_get_spec(win);
  for (int c = 0; c < s->cols; ++c) out += utf8(CP437_TO_UNICODE[win_cell(win, row, c) & 0xFF]);
  return out;
}

inline win_spec spec(int top, int left, int rows, int cols, std::uint16_t attr = 0x1E00,
                     FrameStyle frame = FRAME_NONE) {
  win_spec s{};
  s.top = static_cast<std::int16_t>(top);
  s.left = static_cast<std::int16_t>(left);
  s.rows = static_cast<std::int16_t>(rows);
  s.cols = static_cast<std::int16_t>(cols);
  s.attr = attr;
  s.frame_attr = 0x0F00;
  s.frame = frame;
  return s;
}

inline int make(int top, int left, int rows, int cols, std::uint16_t attr = 0x1E00,
                FrameStyle frame = FRAME_NONE, ShowMode show = SHOW) {
  win_spec s = spec(top, left, rows, cols, attr, frame);
  return win_create(-1, nullptr, &s, show);
}

// Every cell of the screen, for before/after comparisons.
inline std::basic_string<Cell> snapshot() {
  std::basic_string<Cell> out;
  for (int r = 0; r < 25; ++r) {
    for (int c = 0; c < 80; ++c) out += screen_cell(r, c);
  }
  return out;
}

// The backdrop is '.' in 0x07 so that uncovered cells read plainly.
class Screen : public ::testing::Test {
 protected:
  void SetUp() override {
    screen_open(SCREEN_ONLY);
    screen_fill(0x0700 | '.', REDRAW);
    tk_error = 0;
    tk_raw_ctrl = 0;
  }
  void TearDown() override {
    tk_raw_ctrl = 0;
    screen_close(SCREEN_ONLY);
  }
};

}  // namespace screen_test
