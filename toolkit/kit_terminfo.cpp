/*
 * Looks up terminfo capabilities by name and sends their strings to stdout, flushed at once, or
 * collects them in a string.
 */
#include "toolkit/internal/kit_terminfo.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

int put_byte(int c) { return std::putchar(c); }

// tputs hands its callback only the character, so terminfo_bytes sets this target around the call.
std::string* rendering = nullptr;
int put_rendered(int c) {
  rendering->push_back(static_cast<char>(c));
  return c;
}

}  // namespace

TerminfoFit terminfo_fit(const char* name) {
  int status = 0;
  // Given a status pointer, setupterm returns an error instead of exiting the process.
  if (setupterm(name, STDOUT_FILENO, &status) != OK) return TerminfoFit::UNKNOWN;
  // Both lookups read the current entry, so they come before del_curterm.
  const bool addresses = terminfo_has("cup") && tigetflag("hc") <= 0;
  del_curterm(cur_term);
  return addresses ? TerminfoFit::USABLE : TerminfoFit::CANNOT_ADDRESS;
}

bool terminfo_has(const char* cap) {
  const char* value = tigetstr(cap);
  // tigetstr returns -1 for a name that is no string capability, null for an absent one.
  return value != nullptr && value != reinterpret_cast<const char*>(-1) && *value != '\0';
}

void terminfo_emit(const char* cap) {
  if (terminfo_has(cap)) tputs(tigetstr(cap), 1, put_byte);
  std::fflush(stdout);
}

void terminfo_home() {
  if (terminfo_has("cup")) tputs(tiparm(tigetstr("cup"), 0, 0), 1, put_byte);
  std::fflush(stdout);
}

void emit_bytes(std::string_view bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fflush(stdout);
}

std::string terminfo_bytes(const char* cap) {
  std::string bytes;
  if (!terminfo_has(cap)) return bytes;
  rendering = &bytes;
  tputs(tigetstr(cap), 1, put_rendered);
  rendering = nullptr;
  return bytes;
}
