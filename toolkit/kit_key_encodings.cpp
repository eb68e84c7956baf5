#include "toolkit/internal/kit_key_encodings.h"

#include <array>
#include <string_view>

#include "toolkit/keys.h"

namespace {

// A key's values alone and with each modifier; 0 where the PC keyboard has
// none (its shifted grey cursor keys, say, have no codes of their own).
struct KeyValues {
  int plain = 0;
  int shift = 0;
  int alt = 0;
  int ctrl = 0;
};

// xterm's modifier parameter: 1 + Shift 1 + Alt 2 + Ctrl 4. Combinations
// of two or more have no PC value.
struct Modifier {
  char parameter;
  int KeyValues::*value;
};
constexpr std::array<Modifier, 3> MODIFIERS = {{
    {'2', &KeyValues::shift},
    {'3', &KeyValues::alt},
    {'5', &KeyValues::ctrl},
}};

class Table {
 public:
  void add(std::string_view bytes, int value) {
    if (value != 0) entries_.push_back({"\x1b" + std::string(bytes), value});
  }
  // ESC [ <prefix> <final>, and ESC [ <prefix or 1> ; <m> <final> for each
  // modifier.
  void add_csi(std::string_view prefix, char final, const KeyValues& v) {
    add("[" + std::string(prefix) + final, v.plain);
    const std::string first = prefix.empty() ? "1" : std::string(prefix);
    for (const Modifier& m : MODIFIERS) add("[" + first + ';' + m.parameter + final, v.*m.value);
  }
  // rxvt marks Shift and Ctrl by the final character of ESC [ n ~.
  void add_rxvt(std::string_view number, const KeyValues& v) {
    add("[" + std::string(number) + '$', v.shift);
    add("[" + std::string(number) + '^', v.ctrl);
  }
  std::vector<KeyEncoding> take() { return std::move(entries_); }

 private:
  std::vector<KeyEncoding> entries_;
};

struct LetterKey {
  char final;
  KeyValues values;
};
constexpr std::array<LetterKey, 6> CURSOR_KEYS = {{
    {'A', {.plain = key::UP, .ctrl = key::CTRL_UP}},
    {'B', {.plain = key::DOWN, .ctrl = key::CTRL_DOWN}},
    {'C', {.plain = key::RIGHT, .ctrl = key::CTRL_RIGHT}},
    {'D', {.plain = key::LEFT, .ctrl = key::CTRL_LEFT}},
    {'H', {.plain = key::HOME, .ctrl = key::CTRL_HOME}},
    {'F', {.plain = key::END, .ctrl = key::CTRL_END}},
}};

struct TildeKey {
  std::string_view number;
  KeyValues values;
};
// ESC [ n ~: the VT220's editing keys, with rxvt's Home and End as 7 and 8.
constexpr std::array<TildeKey, 8> EDITING_KEYS = {{
    {"1", {.plain = key::HOME, .ctrl = key::CTRL_HOME}},
    {"2", {.plain = key::INS}},
    {"3", {.plain = key::DEL}},
    {"4", {.plain = key::END, .ctrl = key::CTRL_END}},
    {"5", {.plain = key::PGUP, .ctrl = key::CTRL_PGUP}},
    {"6", {.plain = key::PGDN, .ctrl = key::CTRL_PGDN}},
    {"7", {.plain = key::HOME, .ctrl = key::CTRL_HOME}},
    {"8", {.plain = key::END, .ctrl = key::CTRL_END}},
}};

KeyValues function_key(int n) {
  return {.plain = key::F1 + n - 1,
          .shift = key::SHIFT_F1 + n - 1,
          .alt = key::ALT_F1 + n - 1,
          .ctrl = key::CTRL_F1 + n - 1};
}

// F1 to F10 as the VT220 numbers them (rxvt and PuTTY send F1-F4 so too).
constexpr std::array<std::string_view, 10> VT220_FUNCTION_NUMBERS = {"11", "12", "13", "14", "15",
                                                                     "17", "18", "19", "20", "21"};
constexpr std::string_view F11_NUMBER = "23";
// rxvt and the Linux console send Shift-F3..F10 as F13..F20; their Shift-F1
// and Shift-F2 are F11 and F12, which keep that meaning.
constexpr std::array<std::string_view, 8> SHIFTED_FUNCTION_NUMBERS = {"25", "26", "28", "29",
                                                                      "31", "32", "33", "34"};

void add_cursor_keys(Table& t) {
  for (const LetterKey& k : CURSOR_KEYS) {
    t.add_csi("", k.final, k.values);
    t.add(std::string("O") + k.final, k.values.plain);  // application mode
  }
  // rxvt: Ctrl with a cursor key is ESC O and the letter in lower case.
  for (const LetterKey& k : CURSOR_KEYS) {
    if (k.final <= 'D')
      t.add(std::string("O") + static_cast<char>(k.final - 'A' + 'a'), k.values.ctrl);
  }
}

void add_editing_keys(Table& t) {
  for (const TildeKey& k : EDITING_KEYS) {
    t.add_csi(k.number, '~', k.values);
    t.add_rxvt(k.number, k.values);
  }
  t.add("[Z", key::SHIFT_TAB);
}

void add_function_keys(Table& t) {
  for (int n = 1; n <= 10; ++n) {
    const KeyValues v = function_key(n);
    const std::string_view number = VT220_FUNCTION_NUMBERS[static_cast<std::size_t>(n - 1)];
    t.add_csi(number, '~', v);
    t.add_rxvt(number, v);
    if (n <= 4) {
      const char final = static_cast<char>('P' + n - 1);
      t.add_csi("", final, {.shift = v.shift, .alt = v.alt, .ctrl = v.ctrl});  // ESC [ P is no F1
      t.add(std::string("O") + final, v.plain);
      // Older xterms and their imitators: the modifier after ESC O.
      for (const Modifier& m : MODIFIERS) t.add(std::string("O") + m.parameter + final, v.*m.value);
    }
    if (n <= 5)
      t.add(std::string("[[") + static_cast<char>('A' + n - 1), v.plain);  // Linux console
    if (n >= 3)
      t.add("[" + std::string(SHIFTED_FUNCTION_NUMBERS[static_cast<std::size_t>(n - 3)]) + '~',
            v.shift);
  }
  t.add("[" + std::string(F11_NUMBER) + '~', key::F11);
}

}  // namespace

std::vector<KeyEncoding> common_key_encodings() {
  Table t;
  add_cursor_keys(t);
  add_editing_keys(t);
  add_function_keys(t);
  return t.take();
}
