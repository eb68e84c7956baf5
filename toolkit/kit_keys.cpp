// The key reader: curses key codes and characters become the PC key values.
#include "toolkit/internal/kit_keys.h"

#include <curses.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/internal/kit_cursor_report.h"
#include "toolkit/internal/kit_key_encodings.h"
#include "toolkit/internal/kit_keys_map.h"
#include "toolkit/internal/kit_screen.h"
#include "toolkit/keys.h"
#include "toolkit/kit.h"
#include "toolkit/typed_stand_in.h"

namespace {

constexpr int OUTSIDE_POLL_MS = 250;
// What the reader makes of a late cursor position report: nothing at all.
constexpr int DROPPED_REPORT = -2;

constexpr std::array<std::pair<int, int>, 17> FIXED_CODES = {{
    {KEY_UP, key::UP},
    {KEY_DOWN, key::DOWN},
    {KEY_LEFT, key::LEFT},
    {KEY_RIGHT, key::RIGHT},
    {KEY_HOME, key::HOME},
    {KEY_END, key::END},
    {KEY_NPAGE, key::PGDN},
    {KEY_PPAGE, key::PGUP},
    {KEY_IC, key::INS},
    {KEY_DC, key::DEL},
    {KEY_BTAB, key::SHIFT_TAB},
    {KEY_ENTER, key::ENTER},
    {KEY_BACKSPACE, key::BACKSPACE},
    // The keypad's corners where a terminal reports them apart.
    {KEY_A1, key::HOME},
    {KEY_A3, key::PGUP},
    {KEY_C1, key::END},
    {KEY_C3, key::PGDN},
}};

// The Ctrl cursor keys have no fixed curses code: terminfo names them as
// extended keys (xterm's modifier 5), and curses numbers them at start; so
// too the Linux console's second Shift-Tab, ESC [ Z.
struct NamedKey {
  const char* cap;
  int value;
  int code = 0;
};
std::array<NamedKey, 9> named_keys = {{
    {"kLFT5", key::CTRL_LEFT},
    {"kRIT5", key::CTRL_RIGHT},
    {"kUP5", key::CTRL_UP},
    {"kDN5", key::CTRL_DOWN},
    {"kHOM5", key::CTRL_HOME},
    {"kEND5", key::CTRL_END},
    {"kNXT5", key::CTRL_PGDN},
    {"kPRV5", key::CTRL_PGUP},
    {"kcbt2", key::SHIFT_TAB},
}};
bool named_looked_up = false;

// The common encodings that terminfo does not name get key codes of their own
// above every code curses hands out, common_values[code - first_common_code]
// their values. A string terminfo names already keeps its meaning.
constexpr int FIRST_COMMON_CODE = 0x1000;
std::vector<int> common_values;

void define_common_keys() {
  for (const KeyEncoding& e : common_key_encodings()) {
    if (key_defined(e.bytes.c_str()) != 0) continue;
    const int code = FIRST_COMMON_CODE + static_cast<int>(common_values.size());
    if (define_key(e.bytes.c_str(), code) == OK) common_values.push_back(e.value);
  }
}

void look_up_named_keys() {
  if (named_looked_up) return;
  named_looked_up = true;
  define_common_keys();
  for (NamedKey& k : named_keys) {
    const char* seq = tigetstr(k.cap);
    if (seq == nullptr || seq == reinterpret_cast<const char*>(-1)) continue;
    int code = key_defined(seq);
    if (code > 0) k.code = code;
  }
}

int extended_value(int code) {
  const auto common = static_cast<std::size_t>(code - FIRST_COMMON_CODE);
  if (code >= FIRST_COMMON_CODE && common < common_values.size()) return common_values[common];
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

// Input is read byte by byte and UTF-8 is put together here: the wide
// character read of curses stops returning anything for good once it has
// been sent a byte that is no UTF-8, and a meta key sends exactly such bytes.

// Input read off the line before the key reader started (kit_type_ahead),
// taken before the terminal's own: bytes, and codes put back.
std::deque<int> typed_ahead;

// The next of them, a key string of the terminal description that the
// bytes start with as its curses code, as curses would have read it
// (key_defined takes a string that goes on past a key for that key).
int next_typed_ahead() {
  if (typed_ahead.front() == key::ESCAPE) {
    for (std::size_t n = 2; n <= typed_ahead.size(); ++n) {
      const std::string bytes(typed_ahead.begin(),
                              typed_ahead.begin() + static_cast<std::ptrdiff_t>(n));
      const int code = key_defined(bytes.c_str());
      if (code > 0) {
        typed_ahead.erase(typed_ahead.begin(),
                          typed_ahead.begin() + static_cast<std::ptrdiff_t>(n));
        return code;
      }
    }
  }
  const int c = typed_ahead.front();
  typed_ahead.pop_front();
  return c;
}

// A byte or code read one too far goes back where it came from.
void unread(int c) {
  if (typed_ahead.empty()) {
    ungetch(c);
  } else {
    typed_ahead.push_front(c);
  }
}

// One byte or curses key code; ERR when none is there (at once, or after
// waiting when wait is set). A resize leaves stdscr touched, and a key read
// would refresh it: only the kit's own writer draws.
int next_input(bool wait) {
  if (!typed_ahead.empty()) return next_typed_ahead();
  // A wait is cut into short ones: between them the key read looks for a
  // recorded signal and a terminal that has gone.
  if (wait) {
    wtimeout(stdscr, OUTSIDE_POLL_MS);
  } else {
    nodelay(stdscr, TRUE);
  }
  const int c = wgetch(stdscr);
  if (c == KEY_RESIZE) untouchwin(stdscr);
  return c;
}

bool is_byte(int c) { return c >= 0 && c <= 0xFF; }

bool utf8_locale() { return MB_CUR_MAX > 1; }

// The character that starts with the byte `lead`, its other bytes being
// there already (a terminal sends a character in one piece); -1 when the
// bytes are no character of the locale, which makes `lead` a meta key.
long read_character(int lead) {
  if (lead < 0x80) return lead;
  if (!utf8_locale()) return -1;
  int n = utf8_length(static_cast<unsigned char>(lead));
  if (n < 2) return -1;
  std::array<char, 4> bytes{static_cast<char>(lead)};
  for (int i = 1; i < n; ++i) {
    int c = next_input(false);
    if (c == ERR) return -1;
    if (!is_byte(c) || (c & 0xC0) != 0x80) {
      unread(c);  // a key of its own
      return -1;
    }
    bytes[static_cast<std::size_t>(i)] = static_cast<char>(c);
  }
  return utf8_decode({bytes.data(), static_cast<std::size_t>(n)});
}

// A sequence the terminal description does not name (ESC [ ... or ESC O x)
// reaches us as ESC and its characters; taken whole it is one key without a
// value rather than stray characters typed into a field, or a cursor
// position report that came late.
int unnamed_sequence(int introducer) {
  std::string sequence = {'\x1b', static_cast<char>(introducer)};
  for (;;) {
    int c = next_input(false);
    if (c == ERR) return introducer == 'O' ? alt_key_value('O') : 0;  // Alt-O, Alt-[
    if (!is_byte(c)) {
      unread(c);
      return 0;
    }
    sequence.push_back(static_cast<char>(c));
    if (introducer == 'O' || (c >= 0x40 && c <= 0x7E)) {  // the final character
      return take_late_report(sequence) ? DROPPED_REPORT : 0;
    }
    if (c < 0x20 || c > 0x3F) {
      unread(c);  // not part of a sequence: a key of its own
      return 0;
    }
  }
}

// A late report that curses decoded as a key of the terminal description
// (xterm's Ctrl-F3 is ESC [ 1 ; 5 R).
bool late_report_key(int code) {
  char* const bound = keybound(code, 0);
  if (bound == nullptr) return false;
  const bool report = take_late_report(bound);
  std::free(bound);
  return report;
}

// curses hands over a lone ESC only once the escape delay has passed without
// a known sequence, keeping whatever followed it: so what follows an Alt key
// is already there when ESC arrives.
int after_escape() {
  int c = next_input(false);
  if (c == ERR) return key::ESCAPE;
  if (c == KEY_RESIZE) {
    kit_resized();
    return key::ESCAPE;
  }
  if (!is_byte(c)) return 0;  // Alt with a cursor or function key: no PC value
  if (c == key::ESCAPE) {
    // Two Escapes in quick succession stay two Escapes.
    unread(c);
    return key::ESCAPE;
  }
  if (c == '[' || c == 'O') return unnamed_sequence(c);
  if (c >= 0x80) {
    read_character(c);
    return 0;  // Alt with a character beyond ASCII
  }
  return alt_key_value(static_cast<char32_t>(c));
}

// The characters of a stand-in after its first, handed out as the next keys.
std::deque<int> stand_in_rest;

// A typed character code page 437 cannot hold: its stand-in's first
// character, the rest queued; or the bell and -1 when it has none, so the
// user sees that nothing was taken.
int stand_in_key(char32_t c) {
  const std::string_view text = typed_stand_in(c);
  if (text.empty()) {
    kit_beep();
    return -1;
  }
  for (const char rest : text.substr(1)) stand_in_rest.push_back(static_cast<unsigned char>(rest));
  return static_cast<unsigned char>(text.front());
}

int read_key(int wait) {
  if (!stand_in_rest.empty()) {
    const int k = stand_in_rest.front();
    stand_in_rest.pop_front();
    return k;
  }
  for (;;) {
    int c = next_input(wait != 0);
    if (c == ERR) {
      if (!wait) return key::NONE;
      act_on_outside_events();
      continue;
    }
    if (c == KEY_RESIZE) {
      kit_resized();
      continue;
    }
    if (!is_byte(c)) {
      if (late_report_key(c)) continue;
      return extended_value(c);
    }
    if (c == key::ESCAPE) {
      const int k = after_escape();
      if (k == DROPPED_REPORT) continue;
      return k;
    }
    long ch = read_character(c);
    // A byte that starts no character: a terminal that sets the eighth bit
    // for Alt sends the character with 0x80 added.
    if (ch < 0) return alt_key_value(static_cast<char32_t>(c & 0x7F));
    int value = typed_key_value(static_cast<char32_t>(ch));
    if (value < 0) value = stand_in_key(static_cast<char32_t>(ch));
    if (value >= 0) return value;
  }
}

std::deque<int> queued_keys;

int queued_key(int wait) {
  if (queued_keys.empty()) {
    if (!wait) return key::NONE;
    std::fputs("kit_read_key: waiting for a key with none queued\n", stderr);
    std::abort();
  }
  int k = queued_keys.front();
  queued_keys.pop_front();
  return k;
}

}  // namespace

void kit_type_ahead(std::string_view bytes) {
  for (const char c : bytes) typed_ahead.push_back(static_cast<unsigned char>(c));
}

void kit_queue_keys(std::initializer_list<int> keys) { queued_keys.insert(queued_keys.end(), keys); }

int kit_map_keycode(int code) {
  if (code >= KEY_F0 && code <= KEY_F(63)) return function_key_value(code - KEY_F0);
  for (auto [curses_code, value] : FIXED_CODES) {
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
