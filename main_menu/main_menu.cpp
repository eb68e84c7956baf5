// The main menu's loop: the pick list of five items and what each starts.
#include "main_menu/main_menu.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "main_menu/help.h"
#include "main_menu/main_menu_keys.h"
#include "main_menu/notice.h"
#include "main_menu/shell.h"
#include "main_menu/spawn.h"
#include "program_screen/colours.h"
#include "program_screen/screen_frame.h"
#include "program_screen/subtitle.h"
#include "storage/startup.h"
#include "toolkit/kit.h"
#include "toolkit/pick_list.h"
#include "toolkit/title.h"

namespace {

enum Choice : int { HELP = 0, CREATE = 1, WORK = 2, SHELL = 3, QUIT = 4, ESCAPE = -1 };

constexpr std::array<menu_item, 6> MENU_ITEMS{{
    {"H -> ", "Press ENTER for Help"},
    {"C -> ", "Create New Document"},
    {"W -> ", "Work with Existing Document"},
    {"S -> ", "DOS Shell"},
    {"X -> ", "Quit to DOS"},
    {nullptr, nullptr},
}};

// The pick list moves to an item by its first letter: the letters the
// legend names are the items', in their order.
constexpr bool letters_are_the_items() {
  std::size_t item = 0;
  for (const ListBinding& binding : MAIN_MENU_KEYS) {
    if (binding.action != ListCommand::LETTER) continue;
    for (int k : binding.keys) {
      if (MENU_ITEMS[item].text == nullptr || MENU_ITEMS[item++].text[0] != k) return false;
    }
  }
  return MENU_ITEMS[item].text == nullptr;
}
static_assert(letters_are_the_items());

// The list's own copy, which it may write to.
std::array<menu_item, 6> ITEMS = MENU_ITEMS;

// The title band's subtitle, which the programs docmenu starts are given
// as their only argument.
constexpr std::string_view MENU_SUBTITLE = "";
menu_spec main_menu;

// The menu's handle.
int open_main_menu() {
  win_spec spec = main_window_spec();
  const int win = win_create(-1, nullptr, &spec, NO_SHOW);
  put_window_title(win, "<< Main Menu >>", SHOW_OPENING);

  main_menu = menu_spec{.spec = spec,
                        .exit_key = key::EXIT_BY_ESCAPE,
                        .bar_attr = colour::WHITE_ON_LIGHT_RED,
                        .item_attr = colour::LIGHT_RED_ON_BLUE,
                        .desc_attr = colour::YELLOW_ON_BLUE,
                        .hot_attr = colour::CYAN_ON_BLUE,
                        .win = static_cast<std::int16_t>(win),
                        .show_mode = SHOW_OPENING,
                        .first_row = 1,
                        .visible = 5,
                        .clear_width = 72,
                        .bar_width = 5,
                        .item_col = 1,
                        .show_desc = 1,
                        .desc_col = 7,
                        .letter_moves = 1,
                        .letters = 1};
  bind_list_exits(main_menu, MAIN_MENU);
  return menu_open(&main_menu, ITEMS.data());
}

// The child gets a blank screen with a normal cursor. When the menu goes on,
// its windows are painted again from the toolkit's copies; when it ends, the
// screen is closed without showing the menu again.
bool run_child(auto&& start, auto&& ends_menu) {
  screen_suspend();
  kit_curs_set(CURSOR_NORMAL);
  if (ends_menu(start())) return false;
  kit_curs_set(CURSOR_HIDDEN);
  screen_redraw();
  return true;
}

// Said on standard error once the screen is closed: why docmenu ended
// without the user asking it to.
std::string ending_message;

// pre_qlo or rev_qlo: the menu ends when the program could not be started or
// the user chose to leave the package in it.
bool run_program(const PackageLocation& package, const char* name) {
  const std::string path = package.path(PackageFile::PROGRAM, name);
  return run_child(
      [&] {
        const int code = spawn_and_wait(path, {path, encode_subtitle(MENU_SUBTITLE)});
        if (code == -1)
          ending_message = "docmenu: cannot start " + path + ": " + std::strerror(errno) + "\n";
        return code;
      },
      [](int code) { return code == -1 || code == EXIT_PACKAGE; });
}

// Whatever the shell's exit code, the menu comes back, unless no shell ran.
bool run_command_shell() {
  return run_child(
      [] {
        const int code = run_shell();
        if (code == -1) ending_message = "docmenu: cannot start a command shell (SHELL, or sh along PATH)\n";
        return code;
      },
      [](int code) { return code == -1; });
}

// One choice of the menu; false when docmenu ends.
bool act_on(const PackageLocation& package, int choice) {
  switch (choice) {
    case HELP:
      show_help();
      return true;
    case CREATE:
      return run_program(package, "pre_qlo");
    case WORK:
      return run_program(package, "rev_qlo");
    case SHELL:
      return run_command_shell();
    case QUIT:
    case ESCAPE:
      return false;
    default:
      return true;
  }
}

}  // namespace

int run_docmenu() {
  const PackageLocation package = read_quillo(KEEP_FLOPPY_MODE);
  std::fputs(diskette_marker_line("docmenu", package).c_str(), stderr);

  open_title_band(MENU_SUBTITLE);
  show_notice();
  create_help_window();
  const int menu = open_main_menu();
  create_legend_bar();

  int choice = 0;
  do {
    run_list(menu, MAIN_MENU, &choice);
  } while (act_on(package, choice));

  screen_close(WITH_KIT);
  std::fputs(ending_message.c_str(), stderr);
  return 0;
}
