/*
 * Takes a view through sequences of moves and compares top and bottom after each step, so a move
 * is also tried from where earlier ones left the view. One loop serves every case; the rows of
 * Walk supply documents longer than the 16-row window, exactly as long, shorter and empty.
 */
#include "output/view_range.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

enum class Move { first, last, page_forward, page_back, line_forward, line_back };

ViewRange apply(Move move, ViewRange view, int count) {
  switch (move) {
    case Move::first: return view_first_page(count);
    case Move::last: return view_last_page(count);
    case Move::page_forward: return view_page_forward(view, count);
    case Move::page_back: return view_page_back(view, count);
    // Line moves give nullopt at an end; keeping the old view lets a walk list a refused move like
    // any other.
    case Move::line_forward: return view_line_forward(view, count).value_or(view);
    case Move::line_back: return view_line_back(view).value_or(view);
  }
  return view;
}

struct Walk {
  std::string name;
  int count;
  std::vector<Move> moves;
  // Indexed in step with moves, so it needs an entry for each.
  std::vector<ViewRange> expected;  // the view after each move
};

class ViewWalk : public testing::TestWithParam<Walk> {};

TEST_P(ViewWalk, EveryMoveLandsOnTheExpectedLines) {
  const Walk& walk = GetParam();
  ViewRange view = view_first_page(walk.count);
  for (std::size_t i = 0; i < walk.moves.size(); ++i) {
    view = apply(walk.moves[i], view, walk.count);
    EXPECT_EQ(view, walk.expected[i]) << "after move " << i;
  }
}

using enum Move;
// Forty starts at {0, 15} and pages to {15, 30}; the next page would end at 45, is held at 39 and
// gives {24, 39}, so paging back lands on {9, 24}, not {15, 30}. Each name becomes part of a test
// name and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Documents, ViewWalk,
    testing::Values(
        Walk{"Seventeen", 17, {page_forward, page_back}, {{1, 16}, {0, 15}}},
        Walk{"Forty", 40, {page_forward, page_forward, page_back}, {{15, 30}, {24, 39}, {9, 24}}},
        Walk{"FortyEndsAndLines", 40,
             {last, line_forward, line_back, first, line_back, page_back},
             {{24, 39}, {24, 39}, {23, 38}, {0, 15}, {0, 15}, {0, 15}}},
        Walk{"ExactlyOnePage", 16,
             {line_forward, page_forward, last, page_back, line_back},
             {{0, 15}, {0, 15}, {0, 15}, {0, 15}, {0, 15}}},
        Walk{"ShortDocumentNeverMoves", 5,
             {line_forward, page_forward, last, page_back, first},
             {{0, 4}, {0, 4}, {0, 4}, {0, 4}, {0, 4}}},
        Walk{"SeventeenByLines", 17,
             {line_forward, line_forward, line_back, line_back, line_back},
             {{1, 16}, {1, 16}, {0, 15}, {0, 15}, {0, 15}}},
        // An unreadable information file leaves an empty view: no move may
        // point at a line.
        Walk{"NoLines", 0,
             {line_forward, page_forward, last, page_back, line_back},
             {{0, -1}, {0, -1}, {0, -1}, {0, -1}, {0, -1}}}),
    [](const testing::TestParamInfo<Walk>& info) { return info.param.name; });

}  // namespace
