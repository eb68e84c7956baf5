/*
 * The lead byte alone fixes the length; the decoder then wants exactly that many bytes and tests
 * the finished value.
 */
#include "charset/utf8.h"

int utf8_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

long utf8_decode(std::string_view bytes) {
  if (bytes.empty()) return -1;
  auto lead = static_cast<unsigned char>(bytes[0]);
  int n = utf8_length(lead);
  if (n == 0 || static_cast<std::size_t>(n) != bytes.size()) return -1;
  if (n == 1) return lead;
  // The mask drops the length marker: for C3 A9, 0x7F >> 2 is 0x1F, leaving 3, and 3 << 6 | 0x29
  // is 0xE9.
  long c = lead & (0x7F >> n);
  for (int i = 1; i < n; ++i) {
    auto b = static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
    if ((b & 0xC0) != 0x80) return -1;
    c = c << 6 | (b & 0x3F);
  }
  constexpr long LEAST[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < LEAST[n] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return -1;
  return c;
}
