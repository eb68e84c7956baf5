#include "document_screens/view_range.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The document window shows 16 rows, the note pad 10.
constexpr int DOCUMENT_ROWS = 16;

struct Walk {
  std::string name;
  int count;
  std::vector<ListMove> moves;
  std::vector<ViewRange> expected;  // the view after each move
  int rows = DOCUMENT_ROWS;
};

class ViewWalk : public testing::TestWithParam<Walk> {};

TEST_P(ViewWalk, EveryMoveLandsOnTheExpectedLines) {
  const Walk& walk = GetParam();
  ViewRange view = view_first_page(walk.count, walk.rows);
  for (std::size_t i = 0; i < walk.moves.size(); ++i) {
    const ViewRange before = view;
    const ViewChange change = view_move(view, walk.moves[i], walk.count, walk.rows);
    EXPECT_EQ(view, walk.expected[i]) << "after move " << i;
    // A line move that moved nothing leaves the window as it is.
    const bool line_move = walk.moves[i] == ListMove::NEXT || walk.moves[i] == ListMove::PREVIOUS;
    if (line_move) {
      EXPECT_EQ(change == ViewChange::NONE, view == before) << "after move " << i;
    }
  }
}

using enum ListMove;
constexpr auto LINE_FORWARD = NEXT;
constexpr auto LINE_BACK = PREVIOUS;
INSTANTIATE_TEST_SUITE_P(
    Documents, ViewWalk,
    testing::Values(
        Walk{"Seventeen", 17, {PAGE_FORWARD, PAGE_BACK}, {{1, 16}, {0, 15}}},
        Walk{"Forty", 40, {PAGE_FORWARD, PAGE_FORWARD, PAGE_BACK}, {{15, 30}, {24, 39}, {9, 24}}},
        Walk{"FortyEndsAndLines",
             40,
             {LAST, LINE_FORWARD, LINE_BACK, FIRST, LINE_BACK, PAGE_BACK},
             {{24, 39}, {24, 39}, {23, 38}, {0, 15}, {0, 15}, {0, 15}}},
        Walk{"ExactlyOnePage",
             16,
             {LINE_FORWARD, PAGE_FORWARD, LAST, PAGE_BACK, LINE_BACK},
             {{0, 15}, {0, 15}, {0, 15}, {0, 15}, {0, 15}}},
        Walk{"ShortDocumentNeverMoves",
             5,
             {LINE_FORWARD, PAGE_FORWARD, LAST, PAGE_BACK, FIRST},
             {{0, 4}, {0, 4}, {0, 4}, {0, 4}, {0, 4}}},
        Walk{"SeventeenByLines",
             17,
             {LINE_FORWARD, LINE_FORWARD, LINE_BACK, LINE_BACK, LINE_BACK},
             {{1, 16}, {1, 16}, {0, 15}, {0, 15}, {0, 15}}},
        // An unreadable information file leaves an empty view: no move may
        // point at a line.
        Walk{"NoLines",
             0,
             {LINE_FORWARD, PAGE_FORWARD, LAST, PAGE_BACK, LINE_BACK},
             {{0, -1}, {0, -1}, {0, -1}, {0, -1}, {0, -1}}},
        Walk{"NotePadTwentyFive",
             25,
             {PAGE_FORWARD, PAGE_FORWARD, PAGE_FORWARD, PAGE_BACK, LINE_BACK, LAST, FIRST},
             {{9, 18}, {15, 24}, {15, 24}, {6, 15}, {5, 14}, {15, 24}, {0, 9}},
             10},
        Walk{"NotePadOneLine", 1, {LINE_FORWARD, PAGE_BACK, LAST}, {{0, 0}, {0, 0}, {0, 0}}, 10}),
    [](const testing::TestParamInfo<Walk>& info) { return info.param.name; });

// The position counts the lines down to the last one shown, rounded down,
// so 100 only ever stands with the last line in view; a text that fits the
// window has none.
TEST(ViewPercent, CountsTheLinesDownToTheLastShown) {
  struct Case {
    int count;
    ViewRange view;
    std::optional<int> percent;
  };
  const Case cases[] = {
      {40, {0, 15}, 40},         {40, {1, 16}, 42},          {40, {23, 38}, 97},
      {40, {24, 39}, 100},       {200, {1, 16}, 8},          {199, {183, 198}, 100},
      {1000, {983, 998}, 99},    {17, {0, 15}, 94},          {16, {0, 15}, std::nullopt},
      {5, {0, 4}, std::nullopt}, {0, {0, -1}, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(view_percent(c.view, c.count), c.percent)
        << c.count << " lines, " << c.view.top << "-" << c.view.bottom;
  }
}

}  // namespace
