// The message box: a shadowed box over the middle of the working area that
// stays until a key is pressed. Deleting its window lets the composition
// restore whatever lay below.
#include "output/message_box.h"

#include <string_view>

#include "frame/colours.h"
#include "frame/screen_frame.h"
#include "toolkit/input.h"
#include "toolkit/output.h"
#include "toolkit/window.h"

namespace {

constexpr std::int16_t box_rows = 6;
constexpr std::int16_t box_cols = 50;
constexpr std::string_view press_any_key = "Press any key to continue";

// Centred in the box; a line longer than the box is cut rather than left to
// wrap onto the next row.
void put_centred(int win, int row, std::string_view text) {
  if (text.size() > static_cast<std::size_t>(box_cols)) text = text.substr(0, box_cols);
  const int col = box_cols / 2 - static_cast<int>(text.size()) / 2;
  win_puts_at(win, row, col, text, 0);
}

}  // namespace

int ask_message(std::string_view line1, std::string_view line2, std::string_view keys) {
  win_spec spec{.rows = box_rows,
                .cols = box_cols,
                .top = 9,
                .left = (80 - box_cols) / 2,
                .attr = colour_attr(colour::white_on_red),
                .frame_attr = colour::grey_on_black,
                .frame = 0x88};
  const int win = win_create(-1, nullptr, &spec, 0);
  if (win == -1) return -1;
  put_centred(win, 1, line1);
  put_centred(win, 2, line2);
  put_centred(win, 4, keys);
  win_show(win, 1);
  const int k = win_getkey(win, 1, nullptr, 0);
  win_delete(win, 0);
  return k;
}

void show_message(std::string_view line1, std::string_view line2) {
  ask_message(line1, line2, press_any_key);
}
