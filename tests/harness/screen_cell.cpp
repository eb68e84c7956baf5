#include "tests/harness/screen_cell.h"

#include "charset/cp437.h"

#include <limits>
#include <utility>

namespace harness::detail {
namespace {

// Terminal colour index of each PC colour; the table is its own inverse, so it
// also turns a terminal index back into the PC colour.
constexpr std::array<int, 16> ANSI = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

constexpr int DEFAULT_FOREGROUND = 7;
constexpr int DEFAULT_BACKGROUND = 0;

int nearest(VTermColor rgb, const Palette& palette) {
  int best = 0;
  long best_distance = std::numeric_limits<long>::max();
  for (int i = 0; i < 16; ++i) {
    const long dr = long{rgb.rgb.red} - palette[i].rgb.red;
    const long dg = long{rgb.rgb.green} - palette[i].rgb.green;
    const long db = long{rgb.rgb.blue} - palette[i].rgb.blue;
    const long distance = dr * dr + dg * dg + db * db;
    if (distance < best_distance) {
      best = i;
      best_distance = distance;
    }
  }
  return best;
}

int pc_colour(VTermColor colour, int default_colour, VTermScreen* screen, const Palette& palette) {
  if (VTERM_COLOR_IS_DEFAULT_FG(&colour) || VTERM_COLOR_IS_DEFAULT_BG(&colour)) return default_colour;
  if (VTERM_COLOR_IS_INDEXED(&colour) && colour.indexed.idx < 16) return ANSI[colour.indexed.idx];
  vterm_screen_convert_color_to_rgb(screen, &colour);
  return ANSI[nearest(colour, palette)];
}

}  // namespace

Palette read_palette(VTermState* state) {
  Palette palette{};
  for (int i = 0; i < 16; ++i) {
    vterm_state_get_palette_color(state, i, &palette[i]);
    vterm_state_convert_color_to_rgb(state, &palette[i]);
  }
  return palette;
}

unsigned char pc_character(const VTermScreenCell& cell) {
  const char32_t c = cell.chars[0];
  if (c == 0 || c == char32_t(-1)) return ' ';  // never written, or the right half of a wide character
  const int code = unicode_to_cp437(c);
  return code < 0 ? '?' : static_cast<unsigned char>(code);
}

std::uint8_t pc_attribute(const VTermScreenCell& cell, VTermScreen* screen, const Palette& palette) {
  int fg = pc_colour(cell.fg, DEFAULT_FOREGROUND, screen, palette);
  int bg = pc_colour(cell.bg, DEFAULT_BACKGROUND, screen, palette);
  if (cell.attrs.bold && fg < 8) fg += 8;  // bright foreground on an 8-colour terminal
  if (cell.attrs.reverse) std::swap(fg, bg);
  return static_cast<std::uint8_t>(bg << 4 | fg);
}

}  // namespace harness::detail
