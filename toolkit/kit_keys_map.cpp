#include "toolkit/internal/kit_keys_map.h"

#include <string_view>

#include "charset/cp437.h"
#include "toolkit/keys.h"

namespace {

// The rows of the PC keyboard whose Alt keys have values of their own, with
// the value of each row's first key.
struct AltRow {
  std::string_view keys;
  int first;
};
constexpr AltRow alt_rows[] = {
    {"1234567890-=", key::alt_1},
    {"qwertyuiop", key::alt_q},
    {"asdfghjkl", key::alt_a},
    {"zxcvbnm", key::alt_z},
};

// Function key numbers as terminfo counts them, each block of ten mapped onto
// a block of PC key values.
struct FunctionBlock {
  int first_number;
  int first_value;
};
constexpr FunctionBlock function_blocks[] = {
    {1, key::f1},         // F1..F10
    {13, key::shift_f1},  // Shift-F1..F10
    {25, key::ctrl_f1},   // Ctrl-F1..F10
    {49, key::alt_f1},    // Alt-F1..F10
};

}  // namespace

int alt_key_value(char32_t c) {
  if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  if (c >= 128) return 0;
  for (const AltRow& row : alt_rows) {
    auto at = row.keys.find(static_cast<char>(c));
    if (at != std::string_view::npos) return row.first + static_cast<int>(at);
  }
  return 0;
}

int function_key_value(int n) {
  if (n == 11) return key::f11;
  for (const FunctionBlock& block : function_blocks) {
    if (n >= block.first_number && n < block.first_number + 10) return block.first_value + n - block.first_number;
  }
  return 0;
}

int typed_key_value(char32_t c) {
  if (c == 127) return key::backspace;
  if (c < 128) return static_cast<int>(c);
  // Only the upper half: a typed glyph of a control code (a smiley, an arrow)
  // must not arrive as Backspace or Enter.
  int code = unicode_to_cp437(c);
  return code >= 128 ? code : -1;
}
