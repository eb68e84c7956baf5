// A form in a window of its own, for a dialog that lives in one scope. The
// window is made, shown, as the dialog is, so that the caller can write the
// texts the form does not draw before it opens the form; when the dialog
// goes, the form is closed and the window deleted, whether the form could be
// opened or not.
#pragma once

#include <optional>

#include "toolkit/dialog_window.h"
#include "toolkit/form.h"

class FormWindow {
 public:
  explicit FormWindow(const win_spec& spec) : window_(spec, true) {}

  // -1 when the window could not be made.
  int win() const { return window_.win(); }
  // Opens a copy of form in this window, which the dialog keeps for as long
  // as it lives; false when it cannot be opened. The fields and values the
  // form points to must last until the last run.
  bool open(const form_spec& form);
  // One run of the open form, as form_run (-1 with error 13 before open).
  int run() const { return open_ ? open_->run() : form_run(-1); }

 private:
  DialogWindow window_;
  form_spec form_{};
  std::optional<OpenForm> open_;
};
