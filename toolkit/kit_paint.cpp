// The kit's painting: the logical screen centred in the terminal with the
// backdrop around it, each cell drawn as its code page 437 glyph in the
// colours of its PC attribute. Only cells that differ from what was last
// drawn go into curses, and one doupdate sends the difference.
#include <curses.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cwchar>
#include <vector>

#include "toolkit/cp437.h"
#include "toolkit/kit_state.h"
#include "toolkit/screen_image.h"

namespace {

constexpr std::uint32_t unknown = 0xFFFFFFFF;

int off_row = 0;
int off_col = 0;
std::vector<std::uint32_t> shown;  // the logical screen as last drawn
std::uint32_t shown_surround = unknown;

std::array<short, 256> pairs{};  // by fg * 16 + bg; 0 until first used
int next_pair = 1;

// Pairs are made on first use: the package needs a few dozen of the 256
// combinations. An 8-colour console has 64 pairs with pair 0 among them, so
// there grey on black is pair 0, the terminal's own colours.
short pair_for(const TermStyle& s) {
  if (kit_state().colour_mode == ColourMode::colour8 && s.fg == 7 && s.bg == 0) return 0;
  short& p = pairs[static_cast<std::size_t>(s.fg * 16 + s.bg)];
  if (p == 0 && next_pair < COLOR_PAIRS && next_pair <= 255) {
    init_pair(static_cast<short>(next_pair), s.fg, s.bg);
    p = static_cast<short>(next_pair++);
  }
  return p;
}

chtype line_drawing(unsigned char code) {
  switch (code) {
    case 179: case 186: return ACS_VLINE;
    case 196: case 205: return ACS_HLINE;
    case 218: case 201: case 213: case 214: return ACS_ULCORNER;
    case 191: case 187: case 184: case 183: return ACS_URCORNER;
    case 192: case 200: case 212: case 211: return ACS_LLCORNER;
    case 217: case 188: case 190: case 189: return ACS_LRCORNER;
    case 195: case 204: case 198: case 199: return ACS_LTEE;
    case 180: case 185: case 181: case 182: return ACS_RTEE;
    case 194: case 203: case 209: case 210: return ACS_TTEE;
    case 193: case 202: case 207: case 208: return ACS_BTEE;
    case 197: case 206: case 215: case 216: return ACS_PLUS;
    case 176: return ACS_BOARD;
    case 177: case 178: return ACS_CKBOARD;
    case 219: return ACS_BLOCK;
    case 24: return ACS_UARROW;
    case 25: return ACS_DARROW;
    case 26: case 16: return ACS_RARROW;
    case 27: case 17: return ACS_LARROW;
    case 4: return ACS_DIAMOND;
    case 156: return ACS_STERLING;
    case 227: return ACS_PI;
    case 241: return ACS_PLMINUS;
    case 242: return ACS_GEQUAL;
    case 243: return ACS_LEQUAL;
    case 248: return ACS_DEGREE;
    case 249: case 250: case 254: return ACS_BULLET;
    default: return static_cast<unsigned char>(cp437_ascii(code));
  }
}

void draw_cell(int y, int x, cell_t v) {
  const KitState& k = kit_state();
  const auto code = static_cast<unsigned char>(v & 0xFF);
  const TermStyle s = style_for(static_cast<std::uint8_t>(v >> 8), k.colour_mode);
  attr_t a = A_NORMAL;
  if (s.bold) a |= A_BOLD;
  if (s.reverse) a |= A_REVERSE;
  const short pair = k.colour_mode == ColourMode::mono ? 0 : pair_for(s);
  if (k.utf8) {
    const auto wc = static_cast<wchar_t>(cp437_to_unicode[code]);
    if (wcwidth(wc) == 1) {
      const wchar_t text[2] = {wc, L'\0'};
      cchar_t cc;
      setcchar(&cc, text, a, pair, nullptr);
      mvwadd_wch(stdscr, y, x, &cc);
      return;
    }
  }
  mvwaddch(stdscr, y, x, line_drawing(code) | a | static_cast<chtype>(COLOR_PAIR(pair)));
}

void paint_surround(cell_t surround) {
  const KitState& k = kit_state();
  for (int y = 0; y < LINES; ++y) {
    const bool inside = y >= off_row && y < off_row + k.screen_rows;
    for (int x = 0; x < COLS; ++x) {
      if (inside && x >= off_col && x < off_col + k.screen_cols) {
        x = off_col + k.screen_cols - 1;
        continue;
      }
      draw_cell(y, x, surround);
    }
  }
}

}  // namespace

void place_screen() {
  const KitState& k = kit_state();
  off_row = std::max((LINES - k.screen_rows) / 2, 0);
  off_col = std::max((COLS - k.screen_cols) / 2, 0);
}

bool terminal_big_enough() {
  const KitState& k = kit_state();
  return LINES >= k.screen_rows && COLS >= k.screen_cols;
}

void forget_shown() {
  KitState& k = kit_state();
  k.repaint = true;
  shown.assign(static_cast<std::size_t>(k.screen_rows) * static_cast<std::size_t>(k.screen_cols), unknown);
  shown_surround = unknown;
}

void reset_colour_pairs() {
  pairs.fill(0);
  next_pair = 1;
}

void paint_image_changes(const ScreenImage& image, cell_t surround, int cursor_row, int cursor_col) {
  const KitState& k = kit_state();
  if (surround != shown_surround) {
    paint_surround(surround);
    shown_surround = surround;
  }
  const int rows = std::min(image.rows(), k.screen_rows);
  const int cols = std::min(image.cols(), k.screen_cols);
  for (int r = 0; r < rows; ++r) {
    const RowChange& ch = image.changed(r);
    for (int c = std::max(ch.first, 0); ch.first >= 0 && c <= std::min(ch.last, cols - 1); ++c) {
      const cell_t v = image.at(r, c);
      std::uint32_t& old = shown[static_cast<std::size_t>(r * k.screen_cols + c)];
      if (old == v) continue;
      draw_cell(off_row + r, off_col + c, v);
      old = v;
    }
  }
  wmove(stdscr, off_row + std::clamp(cursor_row, 0, k.screen_rows - 1), off_col + std::clamp(cursor_col, 0, k.screen_cols - 1));
  wnoutrefresh(stdscr);
  doupdate();
}
