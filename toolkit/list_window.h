// A pick list of text rows in a window of its own, for a list run in one
// scope. The window is made, hidden, as the dialog is, so that the caller
// can title it and lay the list out in it; when the dialog goes, the list is
// closed and the window deleted.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "toolkit/dialog_window.h"
#include "toolkit/pick_list.h"

class ListWindow {
 public:
  explicit ListWindow(const win_spec& spec) : window_(spec, false) {}

  // -1 when the window could not be made.
  int win() const { return window_.win(); }
  // Opens a copy of list in this window, one item for each row; false when
  // it cannot be opened. The rows must last until the last run.
  bool open(const menu_spec& list, std::span<const std::string> rows);
  // One run of the open list, as menu_run (-1 with error 13 before open).
  int run(int* choice) const { return open_ ? open_->run(choice) : menu_run(-1, choice); }

 private:
  DialogWindow window_;
  menu_spec list_{};
  std::vector<menu_item> items_;
  std::optional<OpenList> open_;
};
