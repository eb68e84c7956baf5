/*
 * Turns UTF-8 into code points one character at a time, maps those to code page 437 bytes for
 * screen comparisons, and separately expands line ends.
 */
#include "tests/harness/text.h"

#include "charset/cp437.h"
#include "charset/utf8.h"
#include "tests/harness/terminal.h"

#include <string>
#include <utility>

namespace harness::detail {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

// The character starting at utf8[i] and its length, or U+FFFD and 1.
std::pair<char32_t, std::size_t> decode_one(std::string_view utf8, std::size_t i) {
  const auto length = static_cast<std::size_t>(utf8_length(static_cast<unsigned char>(utf8[i])));
  // The bounds test comes first, so a sequence cut off by the end of the text is never decoded.
  const long c = length == 0 || i + length > utf8.size() ? -1 : utf8_decode(utf8.substr(i, length));
  if (c < 0) return {REPLACEMENT, 1};
  return {static_cast<char32_t>(c), length};
}

}  // namespace

std::vector<char32_t> decode_utf8(std::string_view utf8) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto [c, length] = decode_one(utf8, i);
    out.push_back(c);
    // At least 1 even for malformed input, so the loop always ends.
    i += length;
  }
  return out;
}

}  // namespace harness::detail

namespace harness {

std::string to_cp437(std::string_view utf8) {
  std::string out;
  for (const char32_t c : detail::decode_utf8(utf8)) {
    const int code = unicode_to_cp437(c);
    // One byte per code point keeps columns aligned: "a€" gives "a?".
    out.push_back(static_cast<char>(code < 0 ? '?' : code));
  }
  return out;
}

std::string crlf(std::string_view text) {
  std::string out;
  for (const char c : text) {
    // An existing CR stays: "a\r\n" becomes "a\r\r\n".
    if (c == '\n') out.push_back('\r');
    out.push_back(c);
  }
  return out;
}

}  // namespace harness
