// The whole screen, characters and colours, for comparing one moment with
// another: a box that closes gives back exactly what it covered.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "tests/harness/terminal.h"

namespace e2e {

inline std::vector<harness::Cell> snapshot(const harness::Terminal& t) {
  std::vector<harness::Cell> cells;
  for (int r = 0; r < t.rows(); ++r) {
    for (int c = 0; c < t.cols(); ++c) cells.push_back(t.cell(r, c));
  }
  return cells;
}

// Names the first cell that differs, with both screens' texts.
inline void expect_same_screen(const harness::Terminal& t,
                               const std::vector<harness::Cell>& before) {
  const auto now = snapshot(t);
  ASSERT_EQ(now.size(), before.size());
  for (std::size_t i = 0; i < now.size(); ++i) {
    if (now[i].ch == before[i].ch && now[i].attr == before[i].attr) continue;
    const auto cols = static_cast<std::size_t>(t.cols());
    ADD_FAILURE() << "row " << i / cols << " col " << i % cols << ": '" << now[i].ch << "' "
                  << int(now[i].attr) << " instead of '" << before[i].ch << "' "
                  << int(before[i].attr) << "\n"
                  << t.screen_text();
    return;
  }
}

}  // namespace e2e
