// The message box: a shadowed box over the middle of the working area that
// stays until a key is pressed. Deleting its window lets the composition
// restore whatever lay below.
#include "document_screens/message_box.h"

#include <initializer_list>
#include <string_view>

#include "program_screen/colours.h"
#include "program_screen/screen_frame.h"
#include "toolkit/input.h"
#include "toolkit/output.h"
#include "toolkit/window.h"

namespace {

constexpr std::int16_t box_cols = 50;
constexpr std::string_view press_any_key = "Press any key to continue";

// Centred in the box; a line longer than the box is cut rather than left to
// wrap onto the next row.
void put_centred(int win, int row, std::string_view text) {
  if (text.size() > static_cast<std::size_t>(box_cols)) text = text.substr(0, box_cols);
  const int col = box_cols / 2 - static_cast<int>(text.size()) / 2;
  win_puts_at(win, row, col, text, 0);
}

// The lines from the second row, a blank row, the keys, a blank row.
int message_box(std::initializer_list<std::string_view> lines, std::string_view keys) {
  const auto rows = static_cast<std::int16_t>(lines.size() + 4);
  win_spec spec{.rows = rows,
                .cols = box_cols,
                .top = 9,
                .left = (80 - box_cols) / 2,
                .attr = colour::white_on_red,
                .frame_attr = colour::grey_on_black,
                .frame = 0x88};
  const int win = win_create(-1, nullptr, &spec, 0);
  if (win == -1) return -1;
  int row = 1;
  for (const std::string_view line : lines) put_centred(win, row++, line);
  put_centred(win, rows - 2, keys);
  win_show(win, 1);
  const int k = win_getkey(win, 1, nullptr, 0);
  win_delete(win, 0);
  return k;
}

}  // namespace

int ask_message(std::string_view line1, std::string_view line2, std::string_view keys) {
  return message_box({line1, line2}, keys);
}

void show_message(std::string_view line1, std::string_view line2, std::string_view line3) {
  if (line3.empty()) {
    message_box({line1, line2}, press_any_key);
  } else {
    message_box({line1, line2, line3}, press_any_key);
  }
}
