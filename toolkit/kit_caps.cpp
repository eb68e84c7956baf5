// The writer's terminfo strings, read from the terminal curses has started
// or from an entry of its own (apart because <term.h> defines macros such
// as `lines` and `clear_screen`).
#include "toolkit/internal/kit_writer.h"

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

TermCaps read_caps(int baud) {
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
  c.cr = string_cap("cr");
  c.cub1 = string_cap("cub1");
  c.cuf1 = string_cap("cuf1");
  c.cub = string_cap("cub");
  c.cuf = string_cap("cuf");
  c.hpa = string_cap("hpa");
  c.vpa = string_cap("vpa");
  c.el = string_cap("el");
  c.ech = string_cap("ech");
  c.rep = string_cap("rep");
  c.csr = string_cap("csr");
  c.ind = string_cap("ind");
  c.ri = string_cap("ri");
  c.indn = string_cap("indn");
  c.rin = string_cap("rin");
  c.dl1 = string_cap("dl1");
  c.il1 = string_cap("il1");
  c.dl = string_cap("dl");
  c.il = string_cap("il");
  c.back_colour_erase = flag_cap("bce");
  c.keeps_scrolled_lines = flag_cap("da") || flag_cap("db");
  c.scrolls_at_last_cell = flag_cap("am") && !flag_cap("xenl");
  c.padding = padding_rules(baud);
  return c;
}

}  // namespace

TermCaps caps_of_terminal() { return read_caps(baudrate()); }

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
