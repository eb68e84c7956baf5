// The message box: a shadowed box over the middle of the working area that
// stays until a key is pressed. Deleting its window lets the composition
// restore whatever lay below.
#include "document_screens/message_box.h"

#include <initializer_list>
#include <string_view>
#include <vector>

#include "program_screen/colours.h"
#include "program_screen/screen_frame.h"
#include "text/wrap_at_blanks.h"
#include "toolkit/input.h"
#include "toolkit/output.h"
#include "toolkit/window.h"

namespace {

constexpr std::int16_t BOX_COLS = 50;
constexpr std::int16_t TEXT_BOX_COLS = 72;
constexpr std::size_t TEXT_BOX_ROWS = 14;  // of text, within the working area
constexpr std::string_view PRESS_ANY_KEY = "Press any key to continue";

}  // namespace

int open_box(std::int16_t rows, std::int16_t cols, std::int16_t top) {
  win_spec spec{.rows = rows,
                .cols = cols,
                .top = top,
                .left = static_cast<std::int16_t>((80 - cols) / 2),
                .attr = colour::WHITE_ON_RED,
                .frame_attr = colour::GREY_ON_BLACK,
                .frame = FRAME_SHADOW_RIGHT};
  return win_create(-1, nullptr, &spec, NO_SHOW);
}

int wait_and_close(int win) {
  win_show(win, SHOW);
  const int k = win_getkey(win, WAIT_FOR_KEY, nullptr, NO_ECHO);
  win_delete(win, NO_CASCADE);
  return k;
}

namespace {

// Centred in the box; a line longer than the box is cut rather than left to
// wrap onto the next row.
void put_centred(int win, int row, std::string_view text, std::int16_t cols = BOX_COLS,
                 SpareCell spare = SpareCell::LEFT) {
  if (text.size() > static_cast<std::size_t>(cols)) text = text.substr(0, cols);
  const int spare_left = spare == SpareCell::LEFT ? 1 : 0;
  const int col = (cols - static_cast<int>(text.size()) + spare_left) / 2;
  win_puts_at(win, row, col, text, NO_REFRESH);
}

// The lines from the second row, a blank row, the keys, a blank row.
int message_box(std::initializer_list<std::string_view> lines, std::string_view keys) {
  const auto rows = static_cast<std::int16_t>(lines.size() + 4);
  const int win = open_box(rows, BOX_COLS, 9);
  if (win == -1) return -1;
  int row = 1;
  for (const std::string_view line : lines) put_centred(win, row++, line);
  put_centred(win, rows - 2, keys);
  return wait_and_close(win);
}

}  // namespace

int ask_message(std::string_view line1, std::string_view line2, std::string_view keys) {
  return message_box({line1, line2}, keys);
}

void show_text_box(std::span<const std::string> lines) {
  constexpr std::size_t WIDTH = TEXT_BOX_COLS - 4;
  std::vector<std::string_view> text;
  for (const std::string& line : lines) {
    const std::vector<std::string_view> rows = wrap_at_blanks(line, WIDTH);
    text.insert(text.end(), rows.begin(), rows.end());
  }
  if (text.size() > TEXT_BOX_ROWS) text.resize(TEXT_BOX_ROWS);
  show_lines_box(text, TEXT_BOX_COLS, SpareCell::LEFT);
}

void show_lines_box(std::span<const std::string_view> lines, std::int16_t cols, SpareCell spare) {
  const auto rows = static_cast<std::int16_t>(lines.size() + 4);
  const int win = open_box(rows, cols, static_cast<std::int16_t>(12 - rows / 2));
  if (win == -1) return;
  int row = 1;
  for (const std::string_view line : lines) win_puts_at(win, row++, 2, line, NO_REFRESH);
  put_centred(win, rows - 2, PRESS_ANY_KEY, cols, spare);
  wait_and_close(win);
}

void show_message(std::string_view line1, std::string_view line2, std::string_view line3) {
  if (line3.empty()) {
    message_box({line1, line2}, PRESS_ANY_KEY);
  } else {
    message_box({line1, line2, line3}, PRESS_ANY_KEY);
  }
}
