/*
 * Keeps one help window for the life of the program and shows it on request. create_help_window
 * has to run first, since show_help draws into the handle it stores; after that the window is
 * raised and hidden again, never rebuilt.
 */
#include "main_menu/help.h"

#include <array>
#include <string_view>

#include "program_screen/colours.h"
#include "program_screen/screen_frame.h"
#include "toolkit/input.h"
#include "toolkit/output.h"

namespace {

// Rows 1 to 16 of the window, from column 2.
constexpr std::array<std::string_view, 16> HELP{
    "Items may be selected in either of two ways:",
    "  1. Type the item's identifying letter (H, C, W, S, X), and press ENTER.",
    "",
    "  2. Use the cursor keys to highlight the item's identifying letter,",
    "     and press ENTER.  Use UP-ARROW and DOWN-ARROW to move up and down,",
    "     respectively, in the list.  Use HOME (or LEFT-ARROW) and END (or ",
    "     RIGHT-ARROW) to move to the top and bottom of the list.",
    "",
    "From any sub-menu or sub-activity (other than DOS Shell or Quit to DOS),",
    "ESCAPE will return you to the Main Menu.  At the Main Menu, ESCAPE has ",
    "the same effect as selecting the X menu item.",
    "",
    "To return to the Main Menu from the DOS Shell, use DOS's EXIT command.",
    "",
    "",
    "                    PRESS ANY KEY TO CONTINUE",
};

// Stays -1 until create_help_window stores the real handle.
int help_window = -1;

}  // namespace

void create_help_window() {
  win_spec spec{.rows = 19,
                .cols = 76,
                .top = 4,
                .left = 1,
                .attr = colour::WHITE_ON_RED,
                .frame_attr = colour::CYAN_ON_RED,
                .frame = FRAME_SHADOW_RIGHT};
  help_window = win_create(-1, nullptr, &spec, SHOW);
  // Hidden at once, so that creating it ahead of time leaves nothing on the screen.
  win_hide(help_window);
}

void show_help() {
  for (std::size_t i = 0; i < HELP.size(); ++i) {
    // Index 0 goes to row 1 and index 15 to row 16; painting waits for the raise below, so the
    // text appears in one go.
    win_puts_at(help_window, static_cast<int>(i) + 1, 2, HELP[i], NO_REFRESH);
  }
  win_raise(help_window);
  win_getkey(help_window, WAIT_FOR_KEY, nullptr, NO_ECHO);
  win_hide(help_window);
}
