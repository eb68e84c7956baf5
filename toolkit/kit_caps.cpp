// The writer's terminfo strings, read from the terminal curses has started
// or from an entry of its own (apart because <term.h> defines macros such
// as `lines` and `clear_screen`).
#include "toolkit/kit_writer.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

namespace {

std::string string_cap(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return value;
}

bool flag_cap(const char* name) { return tigetflag(name) > 0; }

TermCaps read_caps() {
  TermCaps c;
  c.clear = string_cap("clear");
  c.sgr0 = string_cap("sgr0");
  c.op = string_cap("op");
  c.bold = string_cap("bold");
  c.reverse = string_cap("rev");
  c.smacs = string_cap("smacs");
  c.rmacs = string_cap("rmacs");
  c.enacs = string_cap("enacs");
  c.smam = string_cap("smam");
  c.rmam = string_cap("rmam");
  c.smcup = string_cap("smcup");
  c.acsc = string_cap("acsc");
  c.cup = string_cap("cup");
  c.setaf = string_cap("setaf");
  c.setab = string_cap("setab");
  c.ich = string_cap("ich");
  c.scrolls_at_last_cell = flag_cap("am") && !flag_cap("xenl");
  return c;
}

}  // namespace

TermCaps caps_of_terminal() { return read_caps(); }

bool caps_of_type(const char* name, TermCaps& caps) {
  TERMINAL* const present = cur_term;
  int status = 0;
  if (setupterm(name, STDOUT_FILENO, &status) != OK) {
    set_curterm(present);
    return false;
  }
  caps = read_caps();
  del_curterm(set_curterm(present));
  return true;
}

std::string cap_with(const std::string& cap, int p1, int p2) {
  if (cap.empty()) return {};
  const char* value = tiparm(cap.c_str(), p1, p2);
  return value == nullptr ? std::string() : std::string(value);
}
