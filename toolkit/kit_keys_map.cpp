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
constexpr AltRow ALT_ROWS[] = {
    {"1234567890-=", key::ALT_1},
    {"qwertyuiop", key::ALT_Q},
    {"asdfghjkl", key::ALT_A},
    {"zxcvbnm", key::ALT_Z},
};

// Function key numbers as terminfo counts them, each block of ten mapped onto
// a block of PC key values.
struct FunctionBlock {
  int first_number;
  int first_value;
};
constexpr FunctionBlock FUNCTION_BLOCKS[] = {
    {1, key::F1},         // F1..F10
    {13, key::SHIFT_F1},  // Shift-F1..F10
    {25, key::CTRL_F1},   // Ctrl-F1..F10
    {49, key::ALT_F1},    // Alt-F1..F10
};

}  // namespace

int alt_key_value(char32_t c) {
  if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  if (c >= 128) return 0;
  for (const AltRow& row : ALT_ROWS) {
    auto at = row.keys.find(static_cast<char>(c));
    if (at != std::string_view::npos) return row.first + static_cast<int>(at);
  }
  return 0;
}

int function_key_value(int n) {
  if (n == 11) return key::F11;
  for (const FunctionBlock& block : FUNCTION_BLOCKS) {
    if (n >= block.first_number && n < block.first_number + 10) return block.first_value + n - block.first_number;
  }
  return 0;
}

int typed_key_value(char32_t c) {
  if (c == 127) return key::BACKSPACE;
  if (c < 128) return static_cast<int>(c);
  // Only the upper half: a typed glyph of a control code (a smiley, an arrow)
  // must not arrive as Backspace or Enter.
  int code = unicode_to_cp437(c);
  return code >= 128 ? code : -1;
}
