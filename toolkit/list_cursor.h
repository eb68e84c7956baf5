// The bar over a list that shows `rows` items at a time: the first item
// shown, the bar's row among the shown ones, and the item count. The pick
// list and the form's list both move their bar with it.
#pragma once

#include "toolkit/key_table.h"

struct ListCursor {
  int first = 0;
  int bar = 0;
  int count = 0;
  int rows = 1;

  int current() const { return first + bar; }
  // Carries out the move; true when the items shown changed. A move past
  // either end stays where it is.
  bool move(ListMove m);
};
