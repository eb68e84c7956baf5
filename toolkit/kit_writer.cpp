#include "toolkit/kit_writer.h"

#include <cwchar>
#include <utility>

#include "toolkit/cp437.h"

namespace {

constexpr std::uint32_t unknown = 0xFFFFFFFF;

// A code that has a line-drawing character: its name in the terminal's
// acsc string, and what a terminal without it shows instead.
struct LineDrawing {
  char name = 0;
  char stand_in = 0;
};

LineDrawing line_drawing(unsigned char code) {
  switch (code) {
    case 179: case 186: return {'x', '|'};
    case 196: case 205: return {'q', '-'};
    case 218: case 201: case 213: case 214: return {'l', '+'};
    case 191: case 187: case 184: case 183: return {'k', '+'};
    case 192: case 200: case 212: case 211: return {'m', '+'};
    case 217: case 188: case 190: case 189: return {'j', '+'};
    case 195: case 204: case 198: case 199: return {'t', '+'};
    case 180: case 185: case 181: case 182: return {'u', '+'};
    case 194: case 203: case 209: case 210: return {'w', '+'};
    case 193: case 202: case 207: case 208: return {'v', '+'};
    case 197: case 206: case 215: case 216: return {'n', '+'};
    case 176: return {'h', '#'};
    case 177: case 178: return {'a', ':'};
    case 219: return {'0', '#'};
    case 24: return {'-', '^'};
    case 25: return {'.', 'v'};
    case 26: case 16: return {'+', '>'};
    case 27: case 17: return {',', '<'};
    case 4: return {'`', '+'};
    case 156: return {'}', 'f'};
    case 227: return {'{', '*'};
    case 241: return {'g', '#'};
    case 242: return {'z', '>'};
    case 243: return {'y', '<'};
    case 248: return {'f', '\''};
    case 249: case 250: case 254: return {'~', 'o'};
    default: return {};
  }
}

// The terminal's character for a line-drawing name, 0 when it has none.
char acs_character(const std::string& acsc, char name) {
  for (std::size_t i = 0; i + 1 < acsc.size(); i += 2) {
    if (acsc[i] == name) return acsc[i + 1];
  }
  return 0;
}

}  // namespace

void TermWriter::setup(TermCaps caps, ColourMode mode, bool utf8) {
  caps_ = std::move(caps);
  mode_ = mode;
  // Leaving the line-drawing set needs rmacs or a full attribute reset.
  const bool can_draw_lines = !caps_.smacs.empty() && !(caps_.rmacs.empty() && caps_.sgr0.empty());
  for (int code = 0; code < 256; ++code) {
    Glyph& g = glyphs_[static_cast<std::size_t>(code)];
    g = {};
    const char32_t u = cp437_to_unicode[static_cast<std::size_t>(code)];
    if (utf8 && wcwidth(static_cast<wchar_t>(u)) == 1) {
      append_utf8(u, g.bytes);
      continue;
    }
    const LineDrawing d = line_drawing(static_cast<unsigned char>(code));
    const char c = d.name != 0 && can_draw_lines ? acs_character(caps_.acsc, d.name) : 0;
    if (c != 0) {
      g = {std::string(1, c), true};
    } else if (d.name != 0) {
      g.bytes = std::string(1, d.stand_in);
    } else {
      g.bytes = std::string(1, cp437_ascii(code));
    }
  }
  normal_ = caps_.sgr0 + caps_.op;
  forget();
}

TermWriter::Pen TermWriter::pen_for(cell_t cell) const {
  const TermStyle s = style_for(static_cast<std::uint8_t>(cell >> 8), mode_);
  Pen p;
  if (mode_ != ColourMode::mono) {
    p.fg = s.fg;
    p.bg = s.bg;
  }
  p.bold = s.bold;
  p.reverse = s.reverse;
  p.line_drawing = glyph_for(cell).line_drawing;
  return p;
}

void TermWriter::clear_all(int rows, int cols, std::string& out) {
  out += normal_;
  out += caps_.enacs;
  out += caps_.clear;
  pen_ = {};
  pen_known_ = !caps_.sgr0.empty();
  cursor_row_ = 0;
  cursor_col_ = 0;
  cursor_known_ = !caps_.clear.empty();
  rows_ = rows;
  cols_ = cols;
  shown_.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols), unknown);
  known_ = true;
}

// Attributes go off only by the full reset, which takes the colours with it.
void TermWriter::set_pen(const Pen& want, std::string& out) {
  if (pen_known_ && pen_ == want) return;
  const bool reset = !pen_known_ || (pen_.bold && !want.bold) || (pen_.reverse && !want.reverse) ||
                     (pen_.line_drawing && !want.line_drawing && caps_.rmacs.empty());
  if (reset) {
    out += caps_.sgr0;
    pen_ = {};
    pen_known_ = true;
  }
  if (want.bold && !pen_.bold) out += caps_.bold;
  if (want.reverse && !pen_.reverse) out += caps_.reverse;
  if (want.fg != pen_.fg && want.fg >= 0) out += cap_with(caps_.setaf, want.fg);
  if (want.bg != pen_.bg && want.bg >= 0) out += cap_with(caps_.setab, want.bg);
  if (want.line_drawing != pen_.line_drawing) out += want.line_drawing ? caps_.smacs : caps_.rmacs;
  pen_ = want;
}

// A short step right along the row rewrites the unchanged cells between
// when that is cheaper than the cursor address and needs no other pen.
void TermWriter::move_to(int row, int col, std::span<const cell_t> want, std::string& out) {
  if (cursor_known_ && cursor_row_ == row && cursor_col_ == col) return;
  std::string address = cap_with(caps_.cup, row, col);
  if (cursor_known_ && cursor_row_ == row && cursor_col_ < col && pen_known_) {
    std::string between;
    const auto base = static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_);
    for (int c = cursor_col_; c < col && between.size() < address.size(); ++c) {
      const cell_t cell = want[base + static_cast<std::size_t>(c)];
      if (shown_[base + static_cast<std::size_t>(c)] != cell || !(pen_for(cell) == pen_)) {
        between = address;  // not usable
        break;
      }
      between += glyph_for(cell).bytes;
    }
    if (between.size() < address.size()) address = std::move(between);
  }
  out += address;
  cursor_row_ = row;
  cursor_col_ = col;
  cursor_known_ = true;
}

void TermWriter::after_glyph(int row, int col) {
  // In the last column the terminal holds the cursor in a state of its own.
  cursor_known_ = col + 1 < cols_;
  cursor_row_ = row;
  cursor_col_ = col + 1;
}

void TermWriter::put_cell(int row, int col, cell_t cell, std::string& out) {
  set_pen(pen_for(cell), out);
  out += glyph_for(cell).bytes;
  shown_[static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col)] = cell;
  after_glyph(row, col);
}

// The last cell of a terminal that scrolls on it: drawn with the margins
// off, or drawn one cell to the left and pushed into place by inserting its
// neighbour before it; without either it stays as it is.
void TermWriter::put_last_cell(std::span<const cell_t> want, std::string& out) {
  const int row = rows_ - 1;
  const int col = cols_ - 1;
  const std::size_t last = want.size() - 1;
  if (!caps_.rmam.empty() && !caps_.smam.empty()) {
    move_to(row, col, want, out);
    out += caps_.rmam;
    put_cell(row, col, want[last], out);
    out += caps_.smam;
    cursor_known_ = false;
    return;
  }
  if (caps_.ich.empty() || cols_ < 2) {
    shown_[last] = want[last];
    return;
  }
  const cell_t neighbour = want[last - 1];
  move_to(row, col - 1, want, out);
  put_cell(row, col - 1, want[last], out);
  out += cap_with(caps_.cup, row, col - 1);
  out += cap_with(caps_.ich, 1);
  cursor_col_ = col - 1;
  cursor_known_ = true;
  put_cell(row, col - 1, neighbour, out);
  shown_[last] = want[last];
}

void TermWriter::update(int rows, int cols, std::span<const cell_t> want, int cursor_row, int cursor_col,
                        bool show_cursor, std::string& out) {
  if (!known_ || rows != rows_ || cols != cols_) clear_all(rows, cols, out);
  if (want.empty() || want.size() != shown_.size()) return;
  const std::size_t last = want.size() - 1;
  for (std::size_t i = 0; i < want.size(); ++i) {
    if (shown_[i] == want[i]) continue;
    if (i == last && caps_.scrolls_at_last_cell) {
      put_last_cell(want, out);
      continue;
    }
    const int row = static_cast<int>(i / static_cast<std::size_t>(cols));
    const int col = static_cast<int>(i % static_cast<std::size_t>(cols));
    move_to(row, col, want, out);
    put_cell(row, col, want[i], out);
  }
  if (cursor_row < 0 || cursor_row >= rows || cursor_col < 0 || cursor_col >= cols) return;
  // The next change most likely comes where the cursor is (typing): the
  // pen is left as the cell there wants it.
  set_pen(pen_for(want[static_cast<std::size_t>(cursor_row) * static_cast<std::size_t>(cols) +
                       static_cast<std::size_t>(cursor_col)]),
          out);
  if (show_cursor) move_to(cursor_row, cursor_col, want, out);
}

void TermWriter::notice(std::span<const Line> text, std::string& out) {
  out += normal_;
  out += caps_.clear;
  for (const Line& l : text) {
    out += cap_with(caps_.cup, l.row, l.col);
    out += l.text;
  }
  forget();
}
