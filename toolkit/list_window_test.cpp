// A list dialog offers its rows, and its window goes with the dialog, also
// when the list could not be opened; the list's place is free afterwards.
#include "toolkit/list_window.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "toolkit/internal/kit_keys.h"
#include "toolkit/keys.h"

namespace {

constexpr win_spec SMALL{.rows = 4, .cols = 12};
menu_spec two_row_list() {
  menu_spec m{};
  m.spec = SMALL;
  m.visible = 2;
  m.bar_width = 5;
  return m;
}

// Run in a fresh process: it fills every place for an open list.
bool windows_go_with_their_lists() {
  screen_open(SCREEN_ONLY);
  const std::vector<std::string> rows = {"One", "Two"};
  std::array<menu_item, 2> one = {{{"One", nullptr, nullptr}, {}}};
  std::array<menu_spec, MENU_STACK + 1> others{};
  for (menu_spec& m : others) {
    m = two_row_list();
    if (menu_open(&m, one.data()) == -1) return false;
  }
  int choice = 0;
  int refused = -1;
  {
    ListWindow box(SMALL);
    refused = box.win();
    if (refused == -1 || win_shown(refused) != 0) return false;
    if (box.open(two_row_list(), rows) || box.run(&choice) != -1 || tk_error != TK_ERR_NO_CURRENT)
      return false;
  }
  if (win_get_spec(refused) != nullptr || menu_close(0) != 0) return false;

  int opened = -1;
  {
    ListWindow box(SMALL);
    opened = box.win();
    kit_queue_keys({key::DOWN, key::ENTER});
    if (!box.open(two_row_list(), rows) || box.run(&choice) != 0 || choice != 1) return false;
  }
  // The dialog closed its list: the place it took is free for another.
  return win_get_spec(opened) == nullptr && menu_open(&others[0], one.data()) != -1;
}

TEST(ListWindow, OffersItsRowsAndTheWindowGoesWithTheDialog) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(windows_go_with_their_lists() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

}  // namespace
