// The glyphs the legend bar highlights; each dialog's legend is built from
// its binding table (key_bindings.h) beside it.
#include "program_screen/legends.h"

bool legend_key_glyph(char c) {
  const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  const bool digit = c >= '0' && c <= '9';
  return letter || digit || c == '\x18' || c == '\x19';
}
