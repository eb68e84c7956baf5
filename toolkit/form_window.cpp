#include "toolkit/form_window.h"

bool FormWindow::open(const form_spec& form) {
  if (win() == -1) return false;
  form_ = form;
  form_.spec = window_.spec();
  form_.win = static_cast<std::int16_t>(win());
  // The window is the dialog's to delete, also when the form never opened.
  form_.delete_on_close = 0;
  open_.emplace(form_);
  return open_->is_open();
}
