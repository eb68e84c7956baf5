// Forms: a dialog window with radio groups, check boxes, push buttons, text
// fields and lists, navigated with Tab and Shift-Tab. The caller owns every
// record and value variable and reads the values after form_run.
#pragma once

#include <array>
#include <cstdint>
#include <variant>

#include "toolkit/keys.h"
#include "toolkit/window.h"

enum FormKind : std::int16_t {
  FORM_END = -1,
  FORM_RADIO = 0,
  FORM_RADIO_ON = 1,  // chosen at start if no earlier member of its group is
  FORM_CHECK = 2,
  FORM_CHECK_ON = 3,  // set at every start
  FORM_BUTTON = 4,
  FORM_BUTTON_DEFAULT = 5,  // marked at every start
  FORM_TEXT = 6,
  FORM_LIST = 7,
};

struct choice_field {
  std::uint8_t* value = nullptr;  // the caller's byte, 0 or 1
  const char* label = nullptr;
  std::uint16_t label_attr = 0;
  std::uint16_t mark_attr = 0;
  std::int16_t row = 0;
  std::int16_t col = 0;
  void (*on_change)(int value, int entry_index) = nullptr;
  std::int16_t group = 0;  // radio buttons: consecutive entries, same group
};

// A choice drawn as every dialog of the package draws one: its label and its
// mark in one attribute.
constexpr choice_field choice_at(std::uint8_t* value, const char* label, std::uint16_t attr,
                                 int row, int col, int group = 0) {
  return choice_field{.value = value,
                      .label = label,
                      .label_attr = attr,
                      .mark_attr = attr,
                      .row = static_cast<std::int16_t>(row),
                      .col = static_cast<std::int16_t>(col),
                      .group = static_cast<std::int16_t>(group)};
}

struct form_spec;

struct text_field {
  char* buf = nullptr;  // at least maxlen + 1 bytes
  const char* label = nullptr;
  std::uint16_t label_attr = 0;
  std::uint16_t edit_attr = 0;
  std::int16_t row = 0;
  std::int16_t col = 0;
  std::int16_t edit_row = -1;  // -1: after the label, computed at first drawing
  std::int16_t edit_col = 0;
  std::int16_t maxlen = 0;
  std::int16_t width = 0;
  FrameStyle box = FRAME_NONE;                         // around the edit area
  int (*check)(char* buf, int entry_index) = nullptr;  // 0 refuses the text
  std::uint8_t cursor_at_end = 0;  // the cursor starts after the text, as after End
  // After every key that changed the text, before the field is drawn again;
  // what it writes into the form's window reaches the screen with the field.
  void (*on_edit)(form_spec* f, int entry_index) = nullptr;
};

struct list_field {
  std::int16_t* value = nullptr;     // chosen index (negative: scrolled, see form_run)
  const char* label = nullptr;
  const char* const* items = nullptr;  // ended by nullptr
  std::uint16_t label_attr = 0;
  std::uint16_t item_attr = 0;
  std::uint16_t frame_attr = 0;
  std::uint16_t bar_attr = 0;
  std::int16_t label_row = 0;
  std::int16_t label_col = 0;
  std::int16_t top = 0;
  std::int16_t left = 0;
  std::int16_t rows = 0;
  std::int16_t cols = 0;
  FrameStyle frame = FRAME_NONE;  // around the list area
  void (*on_move)(const char* item, int index) = nullptr;
};

struct form_entry {
  std::int16_t kind = FORM_END;
  std::variant<std::monostate, choice_field*, text_field*, list_field*> field;
};

inline constexpr int FORM_FIELDS = 40;
// Forms open at once: one, and up to FORM_STACK opened before it.
inline constexpr int FORM_STACK = 16;

struct form_spec {
  std::array<form_entry, FORM_FIELDS + 1> entries;  // ended by FORM_END
  win_spec spec{};
  std::int16_t win = -1;  // -1: form_open creates the window (hidden)
  std::uint16_t press_attr = 0;
  std::int16_t exit_key = key::EXIT_BY_ESCAPE;  // key::CTRL_2 (0) is a key like any other
  ShowMode show_mode = NO_SHOW;
  std::int16_t delete_on_close = 0;
  std::int16_t bell = 0;
  void (*on_open)(form_spec*) = nullptr;
  int (*on_check)(form_spec*) = nullptr;  // 0 keeps the user in the form
  // Keys that end the form from any field, its values as they stand and no
  // button pressed: form_run returns the key. nullptr: none do. The exit
  // key among them still makes form_run return -1, but leaves a text
  // field's text in place instead of clearing it.
  bool (*ends_on)(int key) = nullptr;
};

// The handle of the opened form, or -1: error 17 with FORM_STACK + 1 forms
// open already.
int form_open(form_spec* f);
// Runs the open form: 0 when it was completed, -1 for the exit key, and the
// key itself for a key of ends_on; -1 with error 13 for a handle that names
// no open form.
int form_run(int form);
// The handle names nothing afterwards.
int form_close(int form);

// An open form for as long as the object lives: the form_open / form_close
// pair of a caller whose form lives in one scope.
class OpenForm {
 public:
  explicit OpenForm(form_spec& f) : handle_(form_open(&f)) {}
  ~OpenForm() {
    if (is_open()) form_close(handle_);
  }
  OpenForm(const OpenForm&) = delete;
  OpenForm& operator=(const OpenForm&) = delete;

  bool is_open() const { return handle_ != -1; }
  int run() const { return form_run(handle_); }

 private:
  int handle_;
};
