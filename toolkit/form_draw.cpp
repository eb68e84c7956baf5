// Drawing a form: every field by its kind, and the start values that the
// drawing settles (the chosen radio of each group, set check boxes, the
// default push button).
#include <algorithm>
#include <cstring>
#include <string>

#include "toolkit/internal/form_parts.h"
#include "toolkit/internal/input_field.h"
#include "toolkit/output.h"

namespace form_parts {

namespace {

constexpr int RADIO_MARK = 254;
constexpr int CHECK_MARK = 251;

int length(const char* s) { return static_cast<int>(text_or_empty(s).size()); }

// The first member of a group with its value set, or of kind FORM_RADIO_ON,
// is the chosen one; later members lose a set value, and a later
// FORM_RADIO_ON becomes a plain member in the caller's record.
void settle_radio_groups(form_spec& f, int count) {
  bool chosen = false;
  for (int i = 0; i < count; ++i) {
    form_entry& e = f.entries[static_cast<std::size_t>(i)];
    if (!is_radio(e)) continue;
    // The choice is settled per group: an entry that does not continue the group of the one before
    // it starts afresh.
    if (i == 0 || !grouped_with_next(f, i - 1, count)) chosen = false;
    const choice_field& c = *choice_of(e);
    // Order decides, not the kind of claim. With members plain 0, FORM_RADIO_ON and plain 1, the
    // second is chosen and the third is cleared. A group without any claim stays without a choice.
    if (!chosen && (value_of(c) != 0 || e.kind == FORM_RADIO_ON)) {
      set_value(c, 1);
      chosen = true;
    } else if (chosen) {
      set_value(c, 0);
      if (e.kind == FORM_RADIO_ON) e.kind = FORM_RADIO;
    }
  }
}

// Has to run before the entries are drawn, since the marks and the button frames are drawn from
// these values. A plain FORM_CHECK keeps what the caller put there.
void settle_start_values(form_spec& f, int count) {
  settle_radio_groups(f, count);
  for (int i = 0; i < count; ++i) {
    const form_entry& e = entry(f, i);
    if (e.kind == FORM_CHECK_ON && choice_of(e) != nullptr) set_value(*choice_of(e), 1);
    if (is_button(e)) set_value(*choice_of(e), e.kind == FORM_BUTTON_DEFAULT ? 1 : 0);
  }
}

// "( ) label" or "[ ] label" with the mark inside the brackets at (row, col).
void draw_marked(const form_spec& f, const choice_field& c, const char* brackets, int mark) {
  // The brackets begin one column to the left so that the mark falls between them: for column 10
  // they fill 9 to 12 and the label starts at 13. Their inner blank also wipes an old mark when a
  // cleared choice is redrawn.
  win_print_at(f.win, c.row, c.col - 1, brackets, c.label_attr, NO_REFRESH);
  win_print_at(f.win, c.row, c.col + 3, text_or_empty(c.label), c.label_attr, NO_REFRESH);
  if (value_of(c) != 0) win_putc_at(f.win, c.row, c.col, mark | (c.mark_attr & 0xFF00), NO_REFRESH);
  win_move(f.win, c.row, c.col, NO_REFRESH);
}

void draw_text(form_spec& f, text_field& t) {
  win_print_at(f.win, t.row, t.col, text_or_empty(t.label), t.label_attr, NO_REFRESH);
  // The computed place is written into the caller's record, so later drawings reuse it. A
  // 4-character label at column 2 puts the edit area at column 8, or at 9 with a box, whose left
  // side then takes column 8.
  if (t.edit_row == -1) {
    t.edit_row = t.row;
    t.edit_col = static_cast<std::int16_t>(t.col + length(t.label) + (t.box != 0 ? 3 : 2));
  }
  if (t.box != 0)
    win_box(f.win, t.box, t.label_attr, t.edit_row - 1, t.edit_col - 1, 3, t.width + 2, NO_REFRESH);
  // The length is bounded by maxlen, so a buffer without a terminator is not read past that; a
  // negative maxlen counts as 0.
  std::string_view text = t.buf != nullptr ? std::string_view(t.buf, strnlen(t.buf, static_cast<std::size_t>(std::max<int>(t.maxlen, 0)))) : std::string_view();
  draw_text_cells(f.win, t.edit_row, t.edit_col, text, t.width, t.edit_attr);
}

void draw_list(const form_spec& f, const list_field& l) {
  // The end corner given here is also where the frame's lower right corner goes, so the frame is
  // drawn after the fill.
  win_fill(f.win, l.top, l.left, l.top + l.rows, l.left + l.cols, ' ' | (l.item_attr & 0xFF00),
           NO_REFRESH);
  if (l.frame != 0)
    win_box(f.win, l.frame, l.frame_attr, l.top - 1, l.left - 1, l.rows + 2, l.cols + 2,
            NO_REFRESH);
  win_print_at(f.win, l.label_row, l.label_col, text_or_empty(l.label), l.label_attr, NO_REFRESH);
  draw_list_items(f, l, list_view(l));
}

void draw_entry(form_spec& f, int i) {
  const form_entry& e = entry(f, i);
  // Radio buttons and push buttons hold a choice_field too, so they are tested first; what
  // choice_of still finds is a check box.
  if (is_radio(e)) {
    draw_radio(f, i);
  } else if (is_button(e)) {
    draw_button(f, i);
  } else if (choice_of(e) != nullptr) {
    draw_check(f, i);
  } else if (text_field* t = text_of(e)) {
    draw_text(f, *t);
  } else if (list_field* l = list_of(e)) {
    draw_list(f, *l);
  }
}

}  // namespace

int list_item_count(const list_field& l) {
  int n = 0;
  if (l.items == nullptr) return 0;
  while (l.items[n] != nullptr) ++n;
  return n;
}

// Turns the stored value into a view. With 4 rows, value 7 puts the bar on the bottom row (bar 3,
// first 4), while -5 means scrolled to item 5 with the bar on top. With 10 items, value 20 is
// pulled back to the last one: bar 3, first 6.
ListCursor list_view(const list_field& l) {
  int rows = std::max<int>(l.rows, 1);
  int count = list_item_count(l);
  int v = l.value != nullptr ? *l.value : 0;
  ListCursor view{.first = 0, .bar = 0, .count = count, .rows = rows};
  if (v < 0) {
    view.first = -v;
  } else {
    view.bar = std::min(v, rows - 1);
    view.first = v - view.bar;
  }
  // A value beyond the items shows the last one rather than an empty list.
  if (count == 0) return {.first = 0, .bar = 0, .count = 0, .rows = rows};
  if (view.first + view.bar >= count) {
    int last = count - 1;
    view.bar = std::min(last, rows - 1);
    view.first = last - view.bar;
  }
  return view;
}

void draw_radio(const form_spec& f, int i) {
  draw_marked(f, *choice_of(entry(f, i)), "( ) ", RADIO_MARK);
}

void draw_check(const form_spec& f, int i) {
  draw_marked(f, *choice_of(entry(f, i)), "[ ] ", CHECK_MARK);
}

// Takes the attributes as arguments so that a pressed button can differ from its record. For "OK"
// at column 10 the padded face fills columns 9 to 12 and the frame 8 to 13; a double frame shows
// which button has the mark.
void draw_button(const form_spec& f, int i, int label_attr, int mark_attr) {
  const choice_field& c = *choice_of(entry(f, i));
  std::string face = std::string(" ").append(text_or_empty(c.label)).append(" ");
  win_print_at(f.win, c.row, c.col - 1, face, label_attr, NO_REFRESH);
  const FrameStyle style = value_of(c) != 0 ? FRAME_DOUBLE : FRAME_SINGLE;
  win_box(f.win, style, mark_attr, c.row - 1, c.col - 2, 3, length(c.label) + 4, NO_REFRESH);
  win_move(f.win, c.row, c.col, NO_REFRESH);
}

void draw_button(const form_spec& f, int i) {
  const choice_field& c = *choice_of(entry(f, i));
  draw_button(f, i, c.label_attr, c.mark_attr);
}

void draw_list_items(const form_spec& f, const list_field& l, const ListCursor& v) {
  int count = v.count;
  for (int r = 0; r < l.rows; ++r) {
    int index = v.first + r;
    std::string_view text = index < count ? text_or_empty(l.items[index]) : std::string_view();
    text = text.substr(0, static_cast<std::size_t>(std::max<int>(l.cols, 0)));
    // The row is blanked first, or a shorter item would leave the tail of the one shown there
    // before. Rows past the last item stay blank.
    win_repc_at(f.win, l.top + r, l.left, ' ' | (l.item_attr & 0xFF00), l.cols, NO_REFRESH);
    win_print_at(f.win, l.top + r, l.left, text, l.item_attr, NO_REFRESH);
  }
  // The bar comes after the items, whose printing would otherwise put item_attr back over it.
  if (count > 0) win_paint_at(f.win, l.top + v.bar, l.left, l.bar_attr, l.cols, NO_REFRESH);
  win_move(f.win, l.top + v.bar, l.left, NO_REFRESH);
}

void draw_form(form_spec& f) {
  int count = entry_count(f);
  settle_start_values(f, count);
  for (int i = 0; i < count; ++i) draw_entry(f, i);
}

}  // namespace form_parts
