// The key reader: curses key codes and characters become the PC key values.
#include "toolkit/kit_keys.h"

#include <curses.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <utility>

#include "toolkit/keys.h"
#include "toolkit/kit_keys_map.h"
#include "toolkit/kit_screen.h"

namespace {

constexpr std::array<std::pair<int, int>, 17> fixed_codes = {{
    {KEY_UP, key::up},         {KEY_DOWN, key::down},    {KEY_LEFT, key::left},
    {KEY_RIGHT, key::right},   {KEY_HOME, key::home},    {KEY_END, key::end},
    {KEY_NPAGE, key::pgdn},    {KEY_PPAGE, key::pgup},   {KEY_IC, key::ins},
    {KEY_DC, key::del},        {KEY_BTAB, key::shift_tab}, {KEY_ENTER, key::enter},
    {KEY_BACKSPACE, key::backspace},
    // The keypad's corners where a terminal reports them apart.
    {KEY_A1, key::home},       {KEY_A3, key::pgup},      {KEY_C1, key::end},
    {KEY_C3, key::pgdn},
}};

// The Ctrl cursor keys have no fixed curses code: terminfo names them as
// extended keys (xterm's modifier 5), and curses numbers them at start.
struct NamedKey {
  const char* cap;
  int value;
  int code = 0;
};
std::array<NamedKey, 8> named_keys = {{
    {"kLFT5", key::ctrl_left},  {"kRIT5", key::ctrl_right}, {"kUP5", key::ctrl_up},
    {"kDN5", key::ctrl_down},   {"kHOM5", key::ctrl_home},  {"kEND5", key::ctrl_end},
    {"kNXT5", key::ctrl_pgdn},  {"kPRV5", key::ctrl_pgup},
}};
bool named_looked_up = false;

void look_up_named_keys() {
  if (named_looked_up) return;
  named_looked_up = true;
  for (NamedKey& k : named_keys) {
    const char* seq = tigetstr(k.cap);
    if (seq == nullptr || seq == reinterpret_cast<const char*>(-1)) continue;
    int code = key_defined(seq);
    if (code > 0) k.code = code;
  }
}

int extended_value(int code) {
  for (const NamedKey& k : named_keys) {
    if (k.code != 0 && k.code == code) return k.value;
  }
  return kit_map_keycode(code);
}

// The key tables of curses are built when keypad mode first goes on; turning
// it on again would resend the terminal's keypad sequence on every read.
void ensure_keypad() {
  if (!is_keypad(stdscr)) keypad(stdscr, TRUE);
  look_up_named_keys();
}

// One read without waiting; ERR when nothing is there.
int read_now(wint_t* ch) {
  nodelay(stdscr, TRUE);
  return wget_wch(stdscr, ch);
}

// A sequence the terminal description does not name (ESC [ ... or ESC O x)
// reaches us as ESC and its characters; taken whole it is one key without a
// value rather than stray characters typed into a field.
int unnamed_sequence(wint_t introducer) {
  wint_t ch = 0;
  for (;;) {
    int rc = read_now(&ch);
    if (rc == ERR) return introducer == 'O' ? alt_key_value('O') : 0;  // Alt-O, Alt-[
    if (rc == KEY_CODE_YES) {
      ungetch(static_cast<int>(ch));
      return 0;
    }
    if (introducer == 'O' || (ch >= 0x40 && ch <= 0x7E)) return 0;  // the final character
    if (ch < 0x20 || ch > 0x3F) {
      unget_wch(ch);  // not part of a sequence: a key of its own
      return 0;
    }
  }
}

// curses hands over a lone ESC only once the escape delay has passed without
// a known sequence, keeping whatever followed it: so what follows an Alt key
// is already there when ESC arrives.
int after_escape() {
  wint_t ch = 0;
  int rc = read_now(&ch);
  if (rc == ERR) return key::escape;
  if (rc == KEY_CODE_YES) {
    if (ch == KEY_RESIZE) {
      kit_resized();
      return key::escape;
    }
    return 0;  // Alt with a cursor or function key: no PC value
  }
  if (ch == key::escape) {
    // Two Escapes in quick succession stay two Escapes.
    unget_wch(ch);
    return key::escape;
  }
  if (ch == '[' || ch == 'O') return unnamed_sequence(ch);
  return alt_key_value(ch);
}

// In a single-byte locale a terminal that sets the eighth bit for Alt sends
// the character with 0x80 added; in a UTF-8 locale those are real characters.
bool meta_character(wint_t ch) { return MB_CUR_MAX == 1 && ch >= 0x80 && ch <= 0xFF; }

int read_key(int wait) {
  for (;;) {
    nodelay(stdscr, wait ? FALSE : TRUE);
    wint_t ch = 0;
    int rc = wget_wch(stdscr, &ch);
    if (rc == ERR) {
      if (!wait) return key::none;
      continue;
    }
    if (rc == KEY_CODE_YES) {
      if (ch == KEY_RESIZE) {
        kit_resized();
        continue;
      }
      return extended_value(static_cast<int>(ch));
    }
    if (ch == key::escape) return after_escape();
    if (meta_character(ch)) return alt_key_value(ch & 0x7F);
    int value = typed_key_value(ch);
    if (value >= 0) return value;
  }
}

std::deque<int> queued_keys;

int queued_key(int wait) {
  if (queued_keys.empty()) {
    if (!wait) return key::none;
    std::fputs("kit_read_key: waiting for a key with none queued\n", stderr);
    std::abort();
  }
  int k = queued_keys.front();
  queued_keys.pop_front();
  return k;
}

}  // namespace

void kit_queue_keys(std::initializer_list<int> keys) { queued_keys.insert(queued_keys.end(), keys); }

int kit_map_keycode(int code) {
  if (code >= KEY_F0 && code <= KEY_F(63)) return function_key_value(code - KEY_F0);
  for (auto [curses_code, value] : fixed_codes) {
    if (curses_code == code) return value;
  }
  return 0;
}

int kit_read_key(int wait) {
  if (!kit_running()) return queued_key(wait);
  ensure_keypad();
  int value = read_key(wait);
  nodelay(stdscr, FALSE);
  return value;
}
