// The form's field handlers: each reads keys until one leaves the field and
// hands that key back to the navigation.
#include <algorithm>

#include "toolkit/internal/form_parts.h"
#include "toolkit/input.h"
#include "toolkit/internal/input_field.h"
#include "toolkit/key_table.h"
#include "toolkit/kit.h"
#include "toolkit/output.h"
#include "toolkit/window.h"

namespace form_parts {

namespace {

int read_key(const form_spec& f) { return win_getkey(f.win, WAIT_FOR_KEY, nullptr, NO_ECHO); }

void refuse(const form_spec& f) {
  if (f.bell != 0) kit_beep();
}

// The handlers draw with NO_REFRESH and call this before they wait for a key, so the user sees the
// current state.
void show(const form_spec& f) { win_show(f.win, SHOW); }

void notify(const choice_field& c, int value, int index) {
  if (c.on_change != nullptr) c.on_change(value, index);
}

// Treats the group as one field in which the arrows move focus and choice together, wrapping at
// the ends. With nothing chosen, focus starts on the first member, and leaving without an arrow
// key chooses nothing.
int run_radio_group(form_spec& f, int first) {
  int count = entry_count(f);
  int last = group_last(f, first, count);
  int chosen = -1;
  for (int i = first; i <= last && chosen == -1; ++i) {
    if (value_of(*choice_of(entry(f, i))) != 0) chosen = i;
  }
  int focus = chosen != -1 ? chosen : first;
  for (;;) {
    const choice_field& c = *choice_of(entry(f, focus));
    win_move(f.win, c.row, c.col, NO_REFRESH);
    show(f);
    int k = read_key(f);
    // Tested ahead of the field's own keys, so a key named by ends_on works even if the field
    // would use it. No on_change call is made on this way out.
    if (k == exit_key_of(f) || ends_form(f, k)) return k;
    if (k == key::DOWN || k == key::UP) {
      int next = k == key::DOWN ? (focus == last ? first : focus + 1)
                                : (focus == first ? last : focus - 1);
      // The old choice is cleared before the new one is set: in a group of one they are the same
      // member, and the reverse order would leave it unset.
      if (chosen != -1) {
        set_value(*choice_of(entry(f, chosen)), 0);
        draw_radio(f, chosen);
      }
      set_value(*choice_of(entry(f, next)), 1);
      draw_radio(f, next);
      chosen = focus = next;
    } else if (leaves_field(k)) {
      if (chosen != -1) notify(*choice_of(entry(f, chosen)), 1, chosen);
      return k;
    } else {
      refuse(f);
    }
  }
}

int run_check(form_spec& f, int i) {
  const choice_field& c = *choice_of(entry(f, i));
  for (;;) {
    win_move(f.win, c.row, c.col, NO_REFRESH);
    show(f);
    int k = read_key(f);
    if (k == exit_key_of(f) || ends_form(f, k)) return k;
    if (k == key::SPACE) {
      set_value(c, value_of(c) != 0 ? 0 : 1);
      draw_check(f, i);
    } else if (leaves_field(k)) {
      // Reported once on leaving, whether or not the value changed, and not at each toggle.
      notify(c, value_of(c), i);
      return k;
    } else {
      refuse(f);
    }
  }
}

// Gives the mark to button `marked` and takes it from every other one.
void mark_button(form_spec& f, int marked) {
  for (int i = 0, n = entry_count(f); i < n; ++i) {
    if (!is_button(entry(f, i))) continue;
    const choice_field& c = *choice_of(entry(f, i));
    std::uint8_t v = i == marked ? 1 : 0;
    // Buttons already in the right state are not redrawn.
    if (value_of(c) == v) continue;
    set_value(c, v);
    draw_button(f, i);
  }
}

// Leaving the last button with Tab hands the mark back to the default one.
void leave_button_forward(form_spec& f, int i) {
  int count = entry_count(f);
  set_value(*choice_of(entry(f, i)), 0);
  draw_button(f, i);
  // If another button follows, no button has the mark for now; mark_button gives it to the one
  // that is entered next.
  for (int j = i + 1; j < count; ++j) {
    if (is_button(entry(f, j))) return;
  }
  for (int j = 0; j < count; ++j) {
    if (entry(f, j).kind == FORM_BUTTON_DEFAULT && is_button(entry(f, j))) {
      set_value(*choice_of(entry(f, j)), 1);
      draw_button(f, j);
      return;
    }
  }
}

// Entering the button marks it. Tab takes the mark away again through leave_button_forward, while
// Shift-Tab leaves it here. Space is returned as Enter, so the navigation sees one key for a
// press.
int run_button(form_spec& f, int i) {
  const choice_field& c = *choice_of(entry(f, i));
  mark_button(f, i);
  for (;;) {
    win_move(f.win, c.row, c.col, NO_REFRESH);
    show(f);
    int k = read_key(f);
    if (k == exit_key_of(f) || ends_form(f, k)) return k;
    if (k == key::ENTER || k == key::SPACE) {
      // The pressed look stays until the form is hidden.
      draw_button(f, i, f.press_attr, f.press_attr);
      // Shown before on_change is called, so the pressed look is on the screen while the callback
      // runs.
      show(f);
      notify(c, value_of(c), i);
      return key::ENTER;
    }
    if (k == key::TAB) {
      leave_button_forward(f, i);
      return k;
    }
    if (k == key::SHIFT_TAB) return k;
    refuse(f);
  }
}

int run_text(form_spec& f, int i) {
  text_field& t = *text_of(entry(f, i));
  int exit_key = exit_key_of(f);
  for (;;) {
    int k = edit_form_field(f.win, t.edit_row, t.edit_col, std::max<int>(t.maxlen, 0), t.width,
                            t.buf, t.edit_attr,
                            {.exit_key = exit_key,
                             .ends = f.ends_on,
                             .at_end = t.cursor_at_end != 0,
                             .edited = [&f, &t, i] {
                               if (t.on_edit != nullptr) t.on_edit(&f, i);
                             }});
    // The order of the tests matters: check is not asked about a form being cancelled or ended by
    // ends_on, and a missing check accepts the text. Refused text is emptied and the same field
    // edited again.
    if (k == exit_key || ends_form(f, k) || t.check == nullptr || t.check(t.buf, i) != 0) return k;
    t.buf[0] = '\0';
  }
}

int run_list(form_spec& f, int i) {
  const list_field& l = *list_of(entry(f, i));
  // Scrolling overwrites the caller's value, so the value on entry is kept for the exit key to
  // restore.
  std::int16_t on_entry = l.value != nullptr ? *l.value : 0;
  ListCursor v = list_view(l);
  for (;;) {
    draw_list_items(f, l, v);
    show(f);
    int k = read_key(f);
    if (k == exit_key_of(f)) {
      if (l.value != nullptr) *l.value = on_entry;
      return k;
    }
    // The value stays as it stands here, which after scrolling down can be the negative form: with
    // first 3 and bar 3 it holds -3, where leaving the field normally would store 6.
    if (ends_form(f, k)) return k;
    if (const auto move = action_for(ITEM_LIST_MOVES, k)) {
      // A list scrolled down keeps its view in the value until it is left.
      if (v.move(*move) && *move == ListMove::NEXT && l.value != nullptr) {
        *l.value = static_cast<std::int16_t>(-v.first);
      }
      // Called after any move key, even one that did not scroll the view.
      if (l.on_move != nullptr && v.count > 0) l.on_move(l.items[v.current()], v.current());
    } else if (leaves_field(k)) {
      if (l.value != nullptr && v.count > 0) *l.value = static_cast<std::int16_t>(v.current());
      return k;
    } else {
      refuse(f);
    }
  }
}

}  // namespace

// A radio entry is run from the first member of its group, whichever member the navigation landed
// on. The list is the fallback and is not tested for, so the entry has to be a usable one.
int run_field(form_spec& f, int i) {
  const form_entry& e = entry(f, i);
  if (is_radio(e)) return run_radio_group(f, group_first(f, i, entry_count(f)));
  if (is_button(e)) return run_button(f, i);
  if (choice_of(e) != nullptr) return run_check(f, i);
  if (text_of(e) != nullptr) return run_text(f, i);
  return run_list(f, i);
}

}  // namespace form_parts
