// Inside the toolkit: what pick lists and forms share when they are opened,
// the stack of current dialogs and the window made for a dialog without one.
#pragma once

#include "toolkit/internal/toolkit_only.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "toolkit/window.h"

// The current dialog of its kind and up to N made current before it.
template <typename Spec, int N>
class DialogStack {
 public:
  Spec* current() const { return current_; }
  bool full() const { return earlier_count_ == N; }
  // spec becomes current; the one before it waits below.
  void push(Spec* spec) {
    if (current_ != nullptr) earlier_[static_cast<std::size_t>(earlier_count_++)] = current_;
    current_ = spec;
  }
  // The one below becomes current again.
  void pop() {
    current_ = earlier_count_ > 0 ? earlier_[static_cast<std::size_t>(--earlier_count_)] : nullptr;
  }

 private:
  Spec* current_ = nullptr;
  std::array<Spec*, N> earlier_{};
  int earlier_count_ = 0;
};

// A dialog's window -1 asks for one of its own, created hidden from its
// spec; false when it cannot be created.
inline bool ensure_window(std::int16_t& win, win_spec& spec) {
  if (win != -1) return true;
  const int created = win_create(-1, nullptr, &spec, 0);
  if (created == -1) return false;
  win = static_cast<std::int16_t>(created);
  return true;
}
