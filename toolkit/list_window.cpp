/*
 * Builds menu items that borrow each row's text, closes them with an empty item and opens the list
 * on them.
 */
#include "toolkit/list_window.h"

bool ListWindow::open(const menu_spec& list, std::span<const std::string> rows) {
  if (win() == -1) return false;
  items_.clear();
  for (const std::string& row : rows) items_.push_back({row.c_str(), nullptr, nullptr});
  items_.push_back({});
  list_ = list;
  list_.win = static_cast<std::int16_t>(win());
  open_.emplace(list_, items_.data());
  return open_->is_open();
}
