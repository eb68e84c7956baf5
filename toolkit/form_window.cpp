// The form dialog's window is its own to delete, not the form's, so that it goes
// also when the form never opened.
#include "toolkit/form_window.h"

FormWindow::FormWindow(const win_spec& spec)
    : spec_(spec), win_(win_create(-1, nullptr, &spec_, 1)) {}

FormWindow::~FormWindow() {
  open_.reset();
  if (win_ != -1) win_delete(win_, 0);
}

bool FormWindow::open(const form_spec& form) {
  if (win_ == -1) return false;
  form_ = form;
  form_.spec = spec_;
  form_.win = static_cast<std::int16_t>(win_);
  // The window is this object's to delete.
  form_.delete_on_close = 0;
  open_.emplace(form_);
  return open_->is_open();
}
