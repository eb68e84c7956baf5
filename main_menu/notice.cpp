/*
 * Puts a fixed text into a framed window, waits for one key and takes the window away again. The
 * text is a table built at compile time, and the width of its first six lines is checked during
 * the build.
 */
#include "main_menu/notice.h"

#include <array>
#include <string_view>

#include "program_screen/colours.h"
#include "program_screen/screen_frame.h"
#include "toolkit/input.h"
#include "toolkit/output.h"

namespace {

// Rows 1 to 10 of the box, from column 2.
constexpr std::array<std::string_view, 10> NOTICE{
    "This package is designed to give accurate and authoritative",
    "information on the subjects it covers. It is offered on the",
    "understanding that the Quillo Project, its publisher, does not",
    "render legal, accounting or other professional service. Where",
    "legal advice or other expert help is needed, the services of a",
    "competent professional person should be sought.",
    "",
    "",
    "",
    "               PRESS ANY KEY TO CONTINUE ",
};

// Checks entries 0 to 5 only; the rest are blank lines and the key prompt. A line of 65 characters
// starting at column 2 ends at column 66 of the 70.
constexpr bool publisher_lines_fit() {
  for (std::size_t i = 0; i < 6; ++i) {
    if (NOTICE[i].size() > 65) return false;
  }
  return true;
}
static_assert(publisher_lines_fit(), "the publisher's lines are at most 65 characters");

}  // namespace

void show_notice() {
  win_spec spec{.rows = 16,
                .cols = 70,
                .top = 6,
                .left = 4,
                .attr = colour::YELLOW_ON_BLUE,
                .frame_attr = colour::CYAN_ON_RED,
                .frame = FRAME_SHADOW_RIGHT};
  const int box = win_create(-1, nullptr, &spec, SHOW);
  // Entry 0 goes to row 1 and entry 9 to row 10.
  for (std::size_t i = 0; i < NOTICE.size(); ++i) {
    win_puts_at(box, static_cast<int>(i) + 1, 2, NOTICE[i], NO_REFRESH);
  }
  win_raise(box);
  // A blocking read: the same wait for a key as polling, without the spin.
  win_getkey(box, WAIT_FOR_KEY, nullptr, NO_ECHO);
  win_delete(box, NO_CASCADE);
}
