// Pick lists: the open lists, the geometry check, drawing and the key loop.
#include "toolkit/pick_list.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "toolkit/input.h"
#include "toolkit/internal/open_dialogs.h"
#include "toolkit/key_table.h"
#include "toolkit/keys.h"
#include "toolkit/kit.h"
#include "toolkit/list_cursor.h"
#include "toolkit/output.h"
#include "toolkit/title.h"

namespace {

OpenDialogs<menu_spec, MENU_STACK + 1> lists;

int item_count(const menu_item* items) {
  int n = 0;
  if (items == nullptr) return 0;
  while (items[n].text != nullptr && items[n].text[0] != '\0') ++n;
  return n;
}

int text_length(const char* s) { return s == nullptr ? 0 : static_cast<int>(std::strlen(s)); }

// Besides the width the items need, the item rows must lie inside the window:
// rows outside it would be written over the window's other rows.
bool geometry_fits(const menu_spec& m, const menu_item* items) {
  const win_spec& w = m.spec;
  if (w.rows < 1 || m.visible < 1 || m.visible > w.rows || m.first_row < 0) return false;
  if (m.first_row + m.visible > w.rows) return false;
  int needed = m.item_col + m.bar_width;
  if (m.show_desc != 0) {
    for (int i = 0, n = item_count(items); i < n; ++i) needed = std::max(needed, m.desc_col + text_length(items[i].desc));
  }
  return w.cols >= needed;
}

int exit_key_of(const menu_spec& m) {
  return m.exit_key == key::EXIT_BY_ESCAPE ? key::ESCAPE : m.exit_key;
}

// One list row: blanked, the item text, its hot letter, its description.
void draw_item_row(const menu_spec& m, int row, int index, int blank_width) {
  int r = m.first_row + row;
  win_repc_at(m.win, r, m.item_col, ' ', blank_width, NO_REFRESH);
  const menu_item& item = m.items[index];
  win_print_at(m.win, r, m.item_col, item.text, m.item_attr, NO_REFRESH);
  if (m.letters != 0) win_paint_at(m.win, r, m.item_col, m.hot_attr, 1, NO_REFRESH);
  if (m.show_desc != 0 && item.desc != nullptr)
    win_print_at(m.win, r, m.desc_col, item.desc, m.desc_attr, NO_REFRESH);
}

void draw_list(const menu_spec& m, int first, int count) {
  for (int i = 0; i < m.visible; ++i) {
    if (first + i < count) {
      draw_item_row(m, i, first + i, m.clear_width);
    } else {
      win_repc_at(m.win, m.first_row + i, m.item_col, ' ', m.clear_width, NO_REFRESH);
    }
  }
  win_move(m.win, m.first_row, m.item_col, NO_REFRESH);
  // A list longer than its window says so on the border; a window without
  // one has no place for it.
  win_more_marks(m.win, first > 0, first + m.visible < count);
  win_show(m.win, m.show_mode);
}

// Only the two rows change, so a bar move costs two rows on the screen.
void move_bar(const menu_spec& m, int first, int old_row, int new_row) {
  int r = m.first_row;
  win_repc_at(m.win, r + old_row, m.item_col, ' ', m.bar_width, NO_REFRESH);
  win_print_at(m.win, r + old_row, m.item_col, m.items[first + old_row].text, m.item_attr,
               NO_REFRESH);
  if (m.letters != 0) win_paint_at(m.win, r + old_row, m.item_col, m.hot_attr, 1, NO_REFRESH);
  win_paint_at(m.win, r + new_row, m.item_col, m.bar_attr, m.bar_width, NO_REFRESH);
  win_move(m.win, r + new_row, m.item_col, NO_REFRESH);
  win_refresh(m.win);
}

// The visible row whose item starts with the key's letter, or -1.
int letter_row(const menu_spec& m, const ListCursor& v, int k) {
  if (k < 1 || k > 255) return -1;
  for (int i = 0; i < m.visible && v.first + i < v.count; ++i) {
    if (fold_letter(static_cast<unsigned char>(m.items[v.first + i].text[0])) == fold_letter(k)) return i;
  }
  return -1;
}

enum class Step { GO_ON, CHOSEN };

Step apply_key(menu_spec& m, ListCursor& v, int k) {
  if (const auto move = action_for(PICK_LIST_MOVES, k)) {
    // Home and End draw the list again even where it does not scroll.
    const bool jump = *move == ListMove::FIRST || *move == ListMove::LAST;
    if (v.move(*move) || jump) draw_list(m, v.first, v.count);
    return Step::GO_ON;
  }
  if (k == key::ENTER || k == key::LINE_FEED) {
    // An empty list has nothing to choose.
    if (v.count > 0) return Step::CHOSEN;
  } else if (m.letters != 0) {
    int row = letter_row(m, v, k);
    if (row >= 0) {
      v.bar = row;
      return m.letter_moves != 0 ? Step::GO_ON : Step::CHOSEN;
    }
  }
  if (m.bell != 0) kit_beep();
  return Step::GO_ON;
}

// Runs the key loop; the chosen index, -1 for the exit key, MENU_OTHER_KEY for the other.
int run_loop(menu_spec& m, int count) {
  ListCursor v{.first = 0, .bar = 0, .count = count, .rows = m.visible};
  int previous_row = 0;
  for (;;) {
    if (count > 0) move_bar(m, v.first, previous_row, v.bar);
    previous_row = v.bar;
    int k = win_getkey(m.win, WAIT_FOR_KEY, nullptr, NO_ECHO);
    if (k == exit_key_of(m)) return -1;
    if (m.other_key != key::NO_OTHER_KEY && fold_letter(k) == fold_letter(m.other_key))
      return MENU_OTHER_KEY;
    Step step = apply_key(m, v, k);
    if (step == Step::CHOSEN) {
      // A letter that chose its item shows the bar there too.
      if (v.bar != previous_row) move_bar(m, v.first, previous_row, v.bar);
      int choice = v.current();
      if (m.call_item != 0 && m.items[choice].action != nullptr) m.items[choice].action(&choice);
      return choice;
    }
  }
}

}  // namespace

int menu_open(menu_spec* m, menu_item* items) {
  if (lists.full()) {
    tk_error = TK_ERR_STACK_FULL;
    return -1;
  }
  if (m == nullptr || !geometry_fits(*m, items)) {
    tk_error = TK_ERR_GEOMETRY;
    return -1;
  }
  if (!ensure_window(m->win, m->spec)) return -1;
  m->items = items;
  if (m->predraw != 0) {
    int top = win_top();
    draw_list(*m, 0, item_count(items));
    if (top != -1) win_raise(top);
  }
  return lists.open(m);
}

int menu_run(int list, int* choice) {
  if (lists.at(list) == nullptr) {
    tk_error = TK_ERR_NO_CURRENT;
    return -1;
  }
  menu_spec& m = *lists.at(list);
  int top = win_top();
  int count = item_count(m.items);
  if (m.predraw == 0 || m.hide_after != 0) {
    draw_list(m, 0, count);
  } else {
    win_raise(m.win);
  }
  int chosen = run_loop(m, count);
  if (m.hide_after != 0) {
    win_hide(m.win);
  } else if (m.keep_after == 0) {
    draw_list(m, 0, count);
    if (top != -1) win_raise(top);
  }
  if (choice != nullptr) *choice = chosen;
  if (chosen == -1) {
    tk_error = TK_ERR_EXIT_KEY;
    return -1;
  }
  return 0;
}

int menu_close(int list) {
  if (lists.at(list) == nullptr) {
    tk_error = TK_ERR_NO_CURRENT;
    return -1;
  }
  lists.close(list);
  return 0;
}
