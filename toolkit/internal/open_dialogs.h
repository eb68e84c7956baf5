// Inside the toolkit: what pick lists and forms share when they are opened,
// the table of open dialogs their handles name and the window made for a
// dialog without one.
#pragma once

#include "toolkit/internal/toolkit_only.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "toolkit/window.h"

// Up to N dialogs of one kind open at once, each named by the handle it was
// given when it was opened. A closed dialog's handle names nothing until a
// later open is given the same place.
template <typename Spec, int N>
class OpenDialogs {
 public:
  bool full() const { return std::ranges::find(open_, nullptr) == open_.end(); }
  // The handle of spec's place; only when not full.
  int open(Spec* spec) {
    const auto place = std::ranges::find(open_, nullptr);
    *place = spec;
    return static_cast<int>(place - open_.begin());
  }
  // The dialog open under handle, or nullptr when none is.
  Spec* at(int handle) const {
    if (handle < 0 || handle >= N) return nullptr;
    return open_[static_cast<std::size_t>(handle)];
  }
  void close(int handle) { open_[static_cast<std::size_t>(handle)] = nullptr; }

 private:
  std::array<Spec*, N> open_{};
};

// A dialog's window -1 asks for one of its own, created hidden from its
// spec; false when it cannot be created.
inline bool ensure_window(std::int16_t& win, win_spec& spec) {
  if (win != -1) return true;
  const int created = win_create(-1, nullptr, &spec, NO_SHOW);
  if (created == -1) return false;
  win = static_cast<std::int16_t>(created);
  return true;
}
