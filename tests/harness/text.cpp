#include "tests/harness/text.h"

#include "tests/harness/terminal.h"
#include "charset/cp437.h"

#include <array>
#include <string>
#include <utility>

namespace harness::detail {
namespace {

constexpr char32_t replacement = 0xFFFD;

int sequence_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// The character starting at utf8[i] and its length, or U+FFFD and 1.
std::pair<char32_t, std::size_t> decode_one(std::string_view utf8, std::size_t i) {
  const auto lead = static_cast<unsigned char>(utf8[i]);
  const int length = sequence_length(lead);
  if (length == 0 || i + length > utf8.size()) return {replacement, 1};
  if (length == 1) return {lead, 1};
  char32_t c = lead & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(utf8[i + k]);
    if ((next & 0xC0) != 0x80) return {replacement, 1};
    c = c << 6 | (next & 0x3F);
  }
  constexpr std::array<char32_t, 5> smallest = {0, 0, 0x80, 0x800, 0x10000};
  const bool overlong = c < smallest[length];
  const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
  if (overlong || surrogate || c > 0x10FFFF) return {replacement, 1};
  return {c, static_cast<std::size_t>(length)};
}

}  // namespace

std::vector<char32_t> decode_utf8(std::string_view utf8) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto [c, length] = decode_one(utf8, i);
    out.push_back(c);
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
    out.push_back(static_cast<char>(code < 0 ? '?' : code));
  }
  return out;
}

std::string crlf(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '\n') out.push_back('\r');
    out.push_back(c);
  }
  return out;
}

}  // namespace harness
