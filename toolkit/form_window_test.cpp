// A form dialog's window goes with the dialog, also when the form could not
// be opened, and the form's place is free again afterwards.
#include "toolkit/form_window.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "toolkit/output.h"

namespace {

constexpr win_spec SMALL{.rows = 3, .cols = 10};

// Run in a fresh process: it fills every place for an open form.
bool windows_go_with_their_dialogs() {
  screen_open(SCREEN_ONLY);
  std::array<form_spec, FORM_STACK + 1> others{};
  for (form_spec& f : others) {
    f.spec = SMALL;
    if (form_open(&f) == -1) return false;
  }
  int refused = -1;
  {
    FormWindow box(SMALL);
    refused = box.win();
    if (refused == -1 || win_shown(refused) != 1) return false;
    if (box.open(form_spec{}) || box.run() != -1 || tk_error != TK_ERR_NO_CURRENT) return false;
  }
  if (win_get_spec(refused) != nullptr) return false;

  if (form_close(0) != 0) return false;
  int opened = -1;
  {
    FormWindow box(SMALL);
    opened = box.win();
    // A form without fields ends at once.
    if (!box.open(form_spec{}) || box.run() != 0) return false;
  }
  // The dialog closed its form: the place it took is free for another.
  return win_get_spec(opened) == nullptr && form_open(&others[0]) != -1;
}

TEST(FormWindow, TheWindowGoesWithTheDialogWhetherOrNotItsFormOpened) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(windows_go_with_their_dialogs() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

}  // namespace
