// The keys of the review of the answers, a pick list, and its legends: F10
// closes it as Escape does.
#pragma once

#include <array>

#include "program_screen/dialog_keys.h"

// The review's table, with the cell that says what closing it does.
constexpr std::array<ListBinding, 6> review_keys(const LegendCell& closing) {
  return {{
      LIST_SCROLL,
      {{key::HOME, key::END}, ListCommand::MOVE, {"List top/bottom", "   Home End    "}},
      {{key::ENTER}, ListCommand::CHOOSE, {"Change answer", "    Enter    "}},
      {{key::F10}, ListCommand::OTHER, closing},
      {{key::ESCAPE}, ListCommand::LEAVE, {}, true},
      LIST_UNSHOWN_MOVES,
  }};
}

inline constexpr auto REVIEW_KEYS = review_keys({"Close review", "F10  Escape "});
// Once every question has its answer, closing the review makes the document.
inline constexpr auto REVIEW_DONE_KEYS = review_keys({"Make document", " F10  Escape "});
static_assert(binds_the_list_moves(REVIEW_KEYS));

inline constexpr ListKeys REVIEW = bound_keys<REVIEW_KEYS>();
inline constexpr ListKeys REVIEW_DONE = bound_keys<REVIEW_DONE_KEYS>();
inline constexpr Legend LEGEND_REVIEW = REVIEW.legend();
inline constexpr Legend LEGEND_REVIEW_DONE = REVIEW_DONE.legend();
