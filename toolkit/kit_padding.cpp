#include "toolkit/internal/kit_padding.h"

#include <cctype>

namespace {

// Bits per character on the line, as curses counts them.
constexpr long BITS_PER_CHAR = 9;

struct Delay {
  long tenths_ms = 0;
  bool per_line = false;
  bool mandatory = false;
  std::size_t length = 0;  // of the `$<...>` text; 0 when there is none here
};

// The delay written at `pos` ("$<" digits [. digit] [*] [/] ">").
Delay delay_at(std::string_view s, std::size_t pos) {
  Delay d;
  if (s.substr(pos, 2) != "$<") return d;
  std::size_t i = pos + 2;
  const std::size_t digits = i;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) d.tenths_ms = d.tenths_ms * 10 + (s[i++] - '0');
  d.tenths_ms *= 10;
  if (i < s.size() && s[i] == '.') {
    ++i;
    if (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) d.tenths_ms += s[i++] - '0';
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
  } else if (i == digits) {
    return {};
  }
  for (; i < s.size() && (s[i] == '*' || s[i] == '/'); ++i) {
    (s[i] == '*' ? d.per_line : d.mandatory) = true;
  }
  if (i >= s.size() || s[i] != '>') return {};
  d.length = i + 1 - pos;
  return d;
}

}  // namespace

std::string with_padding(std::string_view cap, const Padding& rules, int affected_lines) {
  // Delays apply on a line without flow control at or above the padding
  // speed, or when the string insists.
  const bool normal_delay = !rules.paced && rules.padding_baud != 0 && rules.baud >= rules.padding_baud;
  std::string out;
  out.reserve(cap.size());
  std::size_t i = 0;
  while (i < cap.size()) {
    const Delay d = delay_at(cap, i);
    if (d.length == 0) {
      out += cap[i++];
      continue;
    }
    i += d.length;
    long tenths = d.per_line ? d.tenths_ms * affected_lines : d.tenths_ms;
    if (tenths <= 0 || !(normal_delay || d.mandatory) || rules.no_pad_byte) continue;
    const long count = tenths / 10 * rules.baud / (BITS_PER_CHAR * 1000);
    out.append(static_cast<std::size_t>(count), rules.pad_byte);
  }
  return out;
}
