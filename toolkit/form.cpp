// Forms: the open forms, form_open / form_run / form_close and the
// navigation between fields with Tab and Shift-Tab.
#include "toolkit/form.h"

#include "toolkit/internal/form_parts.h"
#include "toolkit/internal/open_dialogs.h"

using namespace form_parts;

namespace {

OpenDialogs<form_spec, FORM_STACK + 1> forms;

// The next usable entry after i, a radio group counting as one field.
int next_field(const form_spec& f, int i, int count) {
  int j = is_radio(entry(f, i)) ? group_last(f, i, count) : i;
  do {
    j = (j + 1) % count;
  } while (!usable(entry(f, j)));
  return j;
}

// The previous usable entry, entered at the first member of its group.
int previous_field(const form_spec& f, int i, int count) {
  int j = i;
  do {
    j = (j + count - 1) % count;
  } while (!usable(entry(f, j)));
  return is_radio(entry(f, j)) ? group_first(f, j, count) : j;
}

int first_field(const form_spec& f, int count) {
  for (int i = 0; i < count; ++i) {
    if (usable(entry(f, i))) return i;
  }
  return -1;
}

// 0 for a form ended by any key but the exit key, -1 for that, and the key
// itself for one of the keys that end the form.
int navigate(form_spec& f, int first, int count) {
  int i = first;
  for (;;) {
    int k = run_field(f, i);
    if (k == exit_key_of(f)) return -1;
    if (ends_form(f, k)) return k;
    // Any other key that left the field completes the form.
    switch (action_for(FIELD_EXITS, k).value_or(FieldExit::COMPLETE)) {
      case FieldExit::NEXT:
        i = next_field(f, i, count);
        break;
      case FieldExit::PREVIOUS:
        i = previous_field(f, i, count);
        break;
      case FieldExit::COMPLETE:
        return 0;
    }
  }
}

}  // namespace

int form_open(form_spec* f) {
  if (forms.full()) {
    tk_error = TK_ERR_STACK_FULL;
    return -1;
  }
  if (f == nullptr) {
    tk_error = TK_ERR_NO_CURRENT;
    return -1;
  }
  if (!ensure_window(f->win, f->spec)) return -1;
  return forms.open(f);
}

int form_run(int form) {
  if (forms.at(form) == nullptr) {
    tk_error = TK_ERR_NO_CURRENT;
    return -1;
  }
  form_spec& f = *forms.at(form);
  if (f.on_open != nullptr) f.on_open(&f);
  draw_form(f);
  win_show(f.win, f.show_mode);
  int count = entry_count(f);
  int first = first_field(f, count);
  int result = 0;
  // The exit key always cancels: on_check is asked only about a form that
  // is being completed.
  while (first != -1) {
    result = navigate(f, first, count);
    if (result != 0 || f.on_check == nullptr || f.on_check(&f) != 0) break;
  }
  win_hide(f.win);
  if (result == -1) tk_error = TK_ERR_EXIT_KEY;
  return result;
}

int form_close(int form) {
  form_spec* f = forms.at(form);
  if (f == nullptr) {
    tk_error = TK_ERR_NO_CURRENT;
    return -1;
  }
  if (f->delete_on_close != 0) win_delete(f->win, NO_CASCADE);
  forms.close(form);
  return 0;
}
