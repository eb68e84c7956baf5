// The list cursor's moves: where the bar and the view end up, and whether
// the items shown changed, for short, exact and long lists.
#include "toolkit/list_cursor.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct MoveCase {
  const char* name;
  ListCursor start;
  std::vector<ListMove> moves;
  int first;
  int bar;
  bool scrolled;  // of the last move
};

const MoveCase CASES[] = {
    {"next walks the bar before it scrolls", {0, 2, 10, 4}, {ListMove::next}, 0, 3, false},
    {"next on the last row scrolls", {0, 3, 10, 4}, {ListMove::next}, 1, 3, true},
    {"next stops on the last item", {6, 3, 10, 4}, {ListMove::next}, 6, 3, false},
    {"previous scrolls from the top row", {3, 0, 10, 4}, {ListMove::previous}, 2, 0, true},
    {"previous stops on the first item", {0, 0, 10, 4}, {ListMove::previous}, 0, 0, false},
    {"last of a long list", {0, 0, 10, 4}, {ListMove::last}, 6, 3, true},
    {"last of a short list", {0, 0, 3, 4}, {ListMove::last}, 0, 2, false},
    {"first from the end", {6, 3, 10, 4}, {ListMove::first}, 0, 0, true},
    {"an empty list stays put", {0, 0, 0, 4}, {ListMove::next, ListMove::last}, 0, 0, false},
    {"page on and back", {0, 0, 10, 4}, {ListMove::page_forward, ListMove::page_back}, 0, 0, false},
    {"page forward from the last row", {0, 3, 10, 4}, {ListMove::page_forward}, 3, 3, true},
};

TEST(ListCursor, Moves) {
  for (const MoveCase& c : CASES) {
    ListCursor cursor = c.start;
    bool scrolled = false;
    for (ListMove m : c.moves) scrolled = cursor.move(m);
    EXPECT_EQ(cursor.first, c.first) << c.name;
    EXPECT_EQ(cursor.bar, c.bar) << c.name;
    EXPECT_EQ(scrolled, c.scrolled) << c.name;
    EXPECT_LT(cursor.bar, cursor.rows) << c.name;
    if (cursor.count > 0) {
      EXPECT_LT(cursor.current(), cursor.count) << c.name;
    }
  }
}

// Lists take Space and Backspace as steps; views leave them to typing, and
// no table binds a key twice (the second binding would never be reached).
TEST(KeyTable, SharedMovesAndFolding) {
  EXPECT_EQ(action_for(ITEM_LIST_MOVES, key::space), ListMove::next);
  EXPECT_EQ(action_for(VIEW_MOVES, key::space), std::nullopt);
  EXPECT_EQ(action_for(VIEW_MOVES, key::pgup), ListMove::page_back);
  EXPECT_EQ(action_for(ITEM_LIST_MOVES, key::pgup), std::nullopt);
  EXPECT_EQ(fold_letter('m'), 'M');
  EXPECT_EQ(fold_letter('{'), '{');
  EXPECT_EQ(fold_letter(key::down), key::down);
  for (const auto* table : {&ITEM_LIST_MOVES, &VIEW_MOVES}) {
    for (std::size_t i = 0; i < table->size(); ++i) {
      for (std::size_t j = i + 1; j < table->size(); ++j) {
        EXPECT_NE((*table)[i].key, (*table)[j].key);
      }
    }
  }
}

}  // namespace
