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
    {"next walks the bar before it scrolls", {0, 2, 10, 4}, {ListMove::NEXT}, 0, 3, false},
    {"next on the last row scrolls", {0, 3, 10, 4}, {ListMove::NEXT}, 1, 3, true},
    {"next stops on the last item", {6, 3, 10, 4}, {ListMove::NEXT}, 6, 3, false},
    {"previous scrolls from the top row", {3, 0, 10, 4}, {ListMove::PREVIOUS}, 2, 0, true},
    {"previous stops on the first item", {0, 0, 10, 4}, {ListMove::PREVIOUS}, 0, 0, false},
    {"last of a long list", {0, 0, 10, 4}, {ListMove::LAST}, 6, 3, true},
    {"last of a short list", {0, 0, 3, 4}, {ListMove::LAST}, 0, 2, false},
    {"first from the end", {6, 3, 10, 4}, {ListMove::FIRST}, 0, 0, true},
    {"an empty list stays put", {0, 0, 0, 4}, {ListMove::NEXT, ListMove::LAST}, 0, 0, false},
    {"page on and back", {0, 0, 10, 4}, {ListMove::PAGE_FORWARD, ListMove::PAGE_BACK}, 0, 0, false},
    {"page forward from the last row", {0, 3, 10, 4}, {ListMove::PAGE_FORWARD}, 3, 3, true},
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
  EXPECT_EQ(action_for(ITEM_LIST_MOVES, key::SPACE), ListMove::NEXT);
  EXPECT_EQ(action_for(VIEW_MOVES, key::SPACE), std::nullopt);
  EXPECT_EQ(action_for(VIEW_MOVES, key::PGUP), ListMove::PAGE_BACK);
  EXPECT_EQ(action_for(ITEM_LIST_MOVES, key::PGUP), std::nullopt);
  EXPECT_EQ(fold_letter('m'), 'M');
  EXPECT_EQ(fold_letter('{'), '{');
  EXPECT_EQ(fold_letter(key::DOWN), key::DOWN);
  for (const auto* table : {&ITEM_LIST_MOVES, &VIEW_MOVES}) {
    for (std::size_t i = 0; i < table->size(); ++i) {
      for (std::size_t j = i + 1; j < table->size(); ++j) {
        EXPECT_NE((*table)[i].key, (*table)[j].key);
      }
    }
  }
}

}  // namespace
