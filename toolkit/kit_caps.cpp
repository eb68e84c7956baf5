// The writer's terminfo strings, read from the terminal curses has started
// or from an entry of its own (apart because <term.h> defines macros such
// as `lines` and `clear_screen`).
#include "toolkit/internal/kit_writer.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <array>
#include <cstdlib>

namespace {

std::string string_cap(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return value;
}

bool flag_cap(const char* name) { return tigetflag(name) > 0; }

Padding padding_rules(int baud) {
  const std::string pad = string_cap("pad");
  return {
      .paced = flag_cap("xon"),
      .padding_baud = tigetnum("pb"),
      .baud = baud,
      .pad_byte = pad.empty() ? '\0' : pad[0],
      .no_pad_byte = flag_cap("npc"),
  };
}

// Terminfo's names, in the order of Cap.
constexpr std::array<const char*, CAP_COUNT> CAP_NAMES = {
    "clear", "sgr0",  "op",   "bold", "rev",   "smacs", "rmacs", "enacs", "smam",
    "rmam",  "smcup", "acsc", "cup",  "setaf", "setab", "ich",   "cr",    "cub1",
    "cuf1",  "cud1",  "cub",  "cuf",  "hpa",   "vpa",   "el",    "ech",   "rep",
    "csr",   "ind",   "ri",   "indn", "rin",   "dl1",   "il1",   "dl",    "il",
};

TermCaps read_caps(int baud) {
  TermCaps c;
  for (std::size_t i = 0; i < CAP_COUNT; ++i) c.strings[i] = string_cap(CAP_NAMES[i]);
  c.back_colour_erase = flag_cap("bce");
  c.keeps_scrolled_lines = flag_cap("da") || flag_cap("db");
  c.scrolls_at_last_cell = flag_cap("am") && !flag_cap("xenl");
  c.padding = padding_rules(baud);
  return c;
}

}  // namespace

// GNU screen erases in its default colours unless its user turned
// back-colour erase on (defbce), whatever entry it is made to claim: inside
// it (STY set) an erase is not trusted with a background.
TermCaps caps_of_terminal() {
  TermCaps c = read_caps(baudrate());
  if (std::getenv("STY") != nullptr) c.back_colour_erase = false;
  return c;
}

// No line to measure: an entry by name is taken at no speed, so only
// mandatory delays would pad, and those with nothing.
bool caps_of_type(const char* name, TermCaps& caps) {
  TERMINAL* const present = cur_term;
  int status = 0;
  if (setupterm(name, STDOUT_FILENO, &status) != OK) {
    set_curterm(present);
    return false;
  }
  caps = read_caps(0);
  del_curterm(set_curterm(present));
  return true;
}
