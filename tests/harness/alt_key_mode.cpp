/*
 * Follows the program's switching, saving and restoring of private mode 1036 in its output, so
 * that an Alt key is encoded as the program last asked: ESC and the character, or one character
 * with the high bit set.
 */
#include "tests/harness/alt_key_mode.h"

#include <algorithm>

namespace harness::detail {

namespace {

constexpr std::string_view MODE_SEQUENCE = "\x1b[?1036";

}  // namespace

void AltKeyMode::pass(std::string_view output) {
  const std::string text = tail_ + std::string(output);
  std::size_t at = 0;
  for (;;) {
    const std::size_t found = text.find(MODE_SEQUENCE, at);
    // A sequence still lacking its final letter stays unconsumed, so the tail carries it over.
    if (found == std::string::npos || found + MODE_SEQUENCE.size() >= text.size()) break;
    switch (text[found + MODE_SEQUENCE.size()]) {
      case 'h':
        escape_ = true;
        break;
      case 'l':
        escape_ = false;
        break;
      case 's':
        saved_ = escape_;
        break;
      case 'r':
        escape_ = saved_;
        break;
      default:
        break;
    }
    at = found + MODE_SEQUENCE.size() + 1;
  }
  // A sequence cut by the end of this output is read with the next.
  const std::size_t keep = std::min(text.size() - at, MODE_SEQUENCE.size());
  tail_ = text.substr(text.size() - keep);
}

std::string AltKeyMode::alt_key(char c) const {
  if (escape_) return std::string("\x1b") + c;
  const unsigned code = static_cast<unsigned char>(c) | 0x80u;  // two bytes of UTF-8
  // For 'a', 0x61 becomes 0xE1, sent as 0xC3 0xA1.
  return {static_cast<char>(0xC0 | (code >> 6)), static_cast<char>(0x80 | (code & 0x3F))};
}

}  // namespace harness::detail
