// Inside the toolkit: what the form's drawing, navigation and field handlers
// share. Entries are read through these helpers, which give nullptr for an
// entry whose record does not match its kind, so such an entry is skipped.
#pragma once

#include "toolkit/internal/toolkit_only.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "toolkit/form.h"
#include "toolkit/key_table.h"
#include "toolkit/keys.h"
#include "toolkit/list_cursor.h"

namespace form_parts {

inline choice_field* choice_of(const form_entry& e) {
  auto* p = std::get_if<choice_field*>(&e.field);
  return e.kind >= FORM_RADIO && e.kind <= FORM_BUTTON_DEFAULT && p != nullptr ? *p : nullptr;
}
inline text_field* text_of(const form_entry& e) {
  auto* p = std::get_if<text_field*>(&e.field);
  return e.kind == FORM_TEXT && p != nullptr && *p != nullptr && (*p)->buf != nullptr ? *p : nullptr;
}
inline list_field* list_of(const form_entry& e) {
  auto* p = std::get_if<list_field*>(&e.field);
  return e.kind == FORM_LIST && p != nullptr ? *p : nullptr;
}

inline bool is_radio(const form_entry& e) {
  return (e.kind == FORM_RADIO || e.kind == FORM_RADIO_ON) && choice_of(e) != nullptr;
}
inline bool is_button(const form_entry& e) {
  return (e.kind == FORM_BUTTON || e.kind == FORM_BUTTON_DEFAULT) && choice_of(e) != nullptr;
}
inline bool usable(const form_entry& e) {
  return choice_of(e) != nullptr || text_of(e) != nullptr || list_of(e) != nullptr;
}

// Entries before the FORM_END, at most FORM_FIELDS.
inline int entry_count(const form_spec& f) {
  int n = 0;
  while (n < FORM_FIELDS && f.entries[static_cast<std::size_t>(n)].kind != FORM_END) ++n;
  return n;
}

inline const form_entry& entry(const form_spec& f, int i) { return f.entries[static_cast<std::size_t>(i)]; }

inline int exit_key_of(const form_spec& f) {
  return f.exit_key == key::EXIT_BY_ESCAPE ? key::ESCAPE : f.exit_key;
}
// The keys that leave a field, and where each goes.
enum class FieldExit { NEXT, PREVIOUS, COMPLETE };
inline constexpr std::array<KeyBinding<FieldExit>, 3> FIELD_EXITS{{
    {key::TAB, FieldExit::NEXT},
    {key::SHIFT_TAB, FieldExit::PREVIOUS},
    {key::ENTER, FieldExit::COMPLETE},
}};
inline bool leaves_field(int k) { return action_for(FIELD_EXITS, k).has_value(); }

inline bool ends_form(const form_spec& f, int k) { return f.ends_on != nullptr && f.ends_on(k); }

inline std::uint8_t value_of(const choice_field& c) { return c.value != nullptr ? *c.value : 0; }
inline void set_value(const choice_field& c, std::uint8_t v) {
  if (c.value != nullptr) *c.value = v;
}

inline std::string_view text_or_empty(const char* s) { return s != nullptr ? std::string_view(s) : std::string_view(); }

// Radio entries i and i + 1 belong to one group.
inline bool grouped_with_next(const form_spec& f, int i, int count) {
  return i + 1 < count && is_radio(entry(f, i)) && is_radio(entry(f, i + 1)) &&
         choice_of(entry(f, i))->group == choice_of(entry(f, i + 1))->group;
}
inline int group_first(const form_spec& f, int i, int count) {
  while (i > 0 && grouped_with_next(f, i - 1, count)) --i;
  return i;
}
inline int group_last(const form_spec& f, int i, int count) {
  while (grouped_with_next(f, i, count)) ++i;
  return i;
}

// The list's cursor from its value: negative, the list shows from item
// -value with the bar on its first row.
int list_item_count(const list_field& l);
ListCursor list_view(const list_field& l);

// Drawing (form_draw.cpp).
void draw_form(form_spec& f);
void draw_radio(const form_spec& f, int i);
void draw_check(const form_spec& f, int i);
void draw_button(const form_spec& f, int i, int label_attr, int mark_attr);
void draw_button(const form_spec& f, int i);
void draw_list_items(const form_spec& f, const list_field& l, const ListCursor& v);

// Field handlers (form_fields.cpp): run the field at entry i (a radio group
// from its first member) until a key leaves it, and return that key.
int run_field(form_spec& f, int i);

}  // namespace form_parts
