// Legend texts are written with the glyphs the screen shows and turned into
// the PC bytes at compile time: '│' is 0xB3, '↑' 0x18 and '↓' 0x19. Any other
// glyph, or a row wider than the bar, fails to compile.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace pc_text_detail {
// Not constexpr on purpose: reaching one makes the conversion fail to compile.
inline void glyph_without_a_pc_code() {}
inline void row_too_long() {}
}  // namespace pc_text_detail

// A legend row fits the 80-column bar.
inline constexpr std::size_t PC_ROW_BYTES = 80;

struct PcText {
  std::array<char, PC_ROW_BYTES> bytes{};
  std::size_t size = 0;
  constexpr std::string_view view() const { return {bytes.data(), size}; }
};

constexpr char pc_code(char third_byte, bool arrow) {
  if (!arrow && third_byte == '\x82') return '\xB3';  // U+2502 box vertical
  if (arrow && third_byte == '\x91') return '\x18';   // U+2191 up arrow
  if (arrow && third_byte == '\x93') return '\x19';   // U+2193 down arrow
  pc_text_detail::glyph_without_a_pc_code();
  return '?';
}

consteval void append_pc(PcText& text, std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (text.size == PC_ROW_BYTES) pc_text_detail::row_too_long();
    if (static_cast<unsigned char>(utf8[i]) < 0x80) {
      text.bytes[text.size++] = utf8[i];
      continue;
    }
    if (utf8[i] != '\xE2' || i + 2 >= utf8.size()) pc_text_detail::glyph_without_a_pc_code();
    const bool arrow = utf8[i + 1] == '\x86';
    if (!arrow && utf8[i + 1] != '\x94') pc_text_detail::glyph_without_a_pc_code();
    text.bytes[text.size++] = pc_code(utf8[i + 2], arrow);
    i += 2;
  }
}
