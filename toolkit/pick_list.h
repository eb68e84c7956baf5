// Pick lists: a column of items in a window with a highlight bar, scrolling,
// letters, and the chosen index or -1 for the exit key.
#pragma once

#include <cstdint>

#include "toolkit/keys.h"
#include "toolkit/window.h"

struct menu_item {
  const char* text = nullptr;  // nullptr or "" ends the item array
  const char* desc = nullptr;
  void (*action)(int* choice) = nullptr;
};

struct menu_spec {
  win_spec spec;                   // the list window's description
  menu_item* items = nullptr;      // set by menu_open
  std::int16_t exit_key = key::EXIT_BY_ESCAPE;
  std::int16_t other_key = key::NO_OTHER_KEY;  // a second key (a letter in either case) that leaves
  std::uint16_t bar_attr = 0;
  std::uint16_t item_attr = 0;
  std::uint16_t desc_attr = 0;
  std::uint16_t hot_attr = 0;
  std::int16_t win = -1;           // -1: menu_open creates the window (hidden)
  std::int16_t predraw = 0;
  std::int16_t hide_after = 0;
  std::int16_t keep_after = 0;
  ShowMode show_mode = SHOW;
  std::int16_t first_row = 0;
  std::int16_t visible = 0;
  std::int16_t clear_width = 0;
  std::int16_t bar_width = 0;
  std::int16_t item_col = 0;
  std::int16_t show_desc = 0;
  std::int16_t desc_col = 0;
  std::int16_t bell = 0;
  std::int16_t letter_moves = 0;
  std::int16_t letters = 0;
  std::int16_t call_item = 0;
};

// Lists open at once: one, and up to MENU_STACK opened before it.
inline constexpr int MENU_STACK = 16;
// The choice menu_run reports (returning 0) when the list was left by its other_key.
inline constexpr int MENU_OTHER_KEY = -2;

// The handle of the opened list, or -1 (a refused list takes no place).
int menu_open(menu_spec* m, menu_item* items);
// Runs the open list as often as the caller likes; -1 with error 13 for a
// handle that names no open list.
int menu_run(int list, int* choice);
// The list's place is free again; its window stays.
int menu_close(int list);

// An open list for as long as the object lives, for a list run in one scope.
class OpenList {
 public:
  OpenList(menu_spec& m, menu_item* items) : handle_(menu_open(&m, items)) {}
  ~OpenList() {
    if (is_open()) menu_close(handle_);
  }
  OpenList(const OpenList&) = delete;
  OpenList& operator=(const OpenList&) = delete;

  bool is_open() const { return handle_ != -1; }
  int run(int* choice) const { return menu_run(handle_, choice); }

 private:
  int handle_;
};
