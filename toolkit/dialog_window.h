// A window made from its spec for one dialog and deleted when the dialog
// goes, which lets the composition repaint what lay beneath. Declared before
// the dialog's form or list, it outlives them.
#pragma once

#include "toolkit/window.h"

class DialogWindow {
 public:
  DialogWindow(const win_spec& spec, bool shown)
      : spec_(spec), win_(win_create(-1, nullptr, &spec_, shown ? SHOW : NO_SHOW)) {}
  ~DialogWindow() {
    if (win_ != -1) win_delete(win_, NO_CASCADE);
  }
  DialogWindow(const DialogWindow&) = delete;
  DialogWindow& operator=(const DialogWindow&) = delete;

  // -1 when the window could not be made.
  int win() const { return win_; }
  const win_spec& spec() const { return spec_; }

 private:
  win_spec spec_;
  int win_;
};
