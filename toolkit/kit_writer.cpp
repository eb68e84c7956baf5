#include "toolkit/internal/kit_writer.h"

#include <curses.h>
#include <term.h>

#include <algorithm>
#include <cwchar>
#include <utility>

#include "charset/cp437.h"

namespace {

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
  for (std::size_t i = 0; i < CAP_COUNT; ++i)
    padded_[i] = with_padding(caps_.strings[i], caps_.padding);
  // Leaving the line-drawing set needs rmacs or a full attribute reset.
  const bool can_draw_lines =
      !plain(Cap::SMACS).empty() && !(plain(Cap::RMACS).empty() && plain(Cap::SGR0).empty());
  for (int code = 0; code < 256; ++code) {
    Glyph& g = glyphs_[static_cast<std::size_t>(code)];
    g = {};
    const char32_t u = CP437_TO_UNICODE[static_cast<std::size_t>(code)];
    const LineDrawing d = line_drawing(static_cast<unsigned char>(code));
    const char c = d.name != 0 && can_draw_lines ? acs_character(caps_[Cap::ACSC], d.name) : 0;
    if (utf8 && wcwidth(static_cast<wchar_t>(u)) == 1) {
      append_utf8(u, g.bytes);
    } else if (c != 0) {
      g = {std::string(1, c), true};
    } else if (d.name != 0) {
      g.bytes = std::string(1, d.stand_in);
    } else {
      g.bytes = std::string(1, cp437_ascii(code));
    }
    g.blank = g.bytes == " ";
  }
  for (int attr = 0; attr < 256; ++attr) {
    const TermStyle s = style_for(static_cast<std::uint8_t>(attr), mode_);
    Pen& p = pens_[static_cast<std::size_t>(attr)];
    p = {.bold = s.bold, .reverse = s.reverse};
    if (mode_ != ColourMode::MONO) {
      p.fg = s.fg;
      p.bg = s.bg;
    }
  }
  normal_ = plain(Cap::SGR0) + plain(Cap::OP);
  looked_at_.clear();
  forget();
}

std::string TermWriter::param(Cap cap, int p1, int p2) const {
  if (!has(cap)) return {};
  const char* value = tiparm(caps_[cap].c_str(), p1, p2);
  if (value == nullptr) return {};
  return caps_[cap].find("$<") == std::string::npos ? std::string(value) : with_padding(value, caps_.padding);
}

TermWriter::Pen TermWriter::pen_for(Cell cell) const {
  Pen p = pens_[cell >> 8];
  p.line_drawing = glyph_for(cell).line_drawing;
  return p;
}

// Every blank glyph looks like the blank; the pen counts in full, as a
// cell's attribute is what the program meant (even where it shows nothing).
TermWriter::Look TermWriter::look_of(const Pen& pen, Cell cell) const {
  const Glyph& g = glyph_for(cell);
  const Look glyph = g.blank ? Look{' '} : Look{pen.line_drawing} << 8 | (cell & 0xFF);
  return static_cast<Look>(pen.bg + 1) << 20 | static_cast<Look>(pen.fg + 1) << 11 | Look{pen.reverse} << 10 |
         Look{pen.bold} << 9 | glyph;
}

// Erased cells take the pen in force with back-colour erase; without it the
// terminal's own colours, which are those of the normal pen. A reverse pen
// erases differently from one terminal to the next.
TermWriter::Look TermWriter::erased_look() const {
  Pen pen = pen_;
  pen.line_drawing = false;
  if (!pen_known_ || pen.reverse || !(caps_.back_colour_erase || pen == Pen{})) return UNKNOWN;
  return look_of(pen, ' ');
}

// With back-colour erase the screen is cleared in the colour most of its
// blanks want, so that they need nothing more.
void TermWriter::clear_all(int rows, int cols, std::string& out) {
  rows_ = rows;
  cols_ = cols;
  out += normal_;
  out += plain(Cap::ENACS);
  pen_ = {};
  pen_known_ = !plain(Cap::SGR0).empty();
  if (caps_.back_colour_erase && mode_ != ColourMode::MONO) {
    std::array<int, 256> blanks_by_attr{};
    for (const Cell cell : want_) {
      if (glyph_for(cell).blank && !pens_[cell >> 8].reverse) ++blanks_by_attr[cell >> 8];
    }
    const auto most = std::max_element(blanks_by_attr.begin(), blanks_by_attr.end());
    if (*most > 0) set_pen(pens_[static_cast<std::size_t>(most - blanks_by_attr.begin())], out);
  }
  out += plain(Cap::CLEAR);
  cursor_row_ = 0;
  cursor_col_ = 0;
  cursor_known_ = !plain(Cap::CLEAR).empty();
  shown_.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols),
                plain(Cap::CLEAR).empty() ? UNKNOWN : erased_look());
  known_ = true;
}

void TermWriter::after_glyph(int row, int col) {
  // In the last column the terminal holds the cursor in a state of its own.
  cursor_known_ = col + 1 < cols_;
  cursor_row_ = row;
  cursor_col_ = col + 1;
}

void TermWriter::put_cell(int row, int col, Cell cell, std::string& out) {
  set_pen(pen_for(cell), out);
  out += glyph_for(cell).bytes;
  shown_[at(row, col)] = look_of(pen_, cell);
  after_glyph(row, col);
}

// The last cell of a terminal that scrolls on it: drawn with the margins
// off, or drawn one cell to the left and pushed into place by inserting its
// neighbour before it; without either it stays as it is.
void TermWriter::put_last_cell(std::string& out) {
  const int row = rows_ - 1;
  const int col = cols_ - 1;
  const std::size_t last = want_.size() - 1;
  if (!plain(Cap::RMAM).empty() && !plain(Cap::SMAM).empty()) {
    move_to(row, col, out);
    out += plain(Cap::RMAM);
    put_cell(row, col, want_[last], out);
    out += plain(Cap::SMAM);
    cursor_known_ = false;
    return;
  }
  if (!has(Cap::ICH) || cols_ < 2) {
    shown_[last] = wanted_[last];
    return;
  }
  const Cell neighbour = want_[last - 1];
  move_to(row, col - 1, out);
  put_cell(row, col - 1, want_[last], out);
  out += param(Cap::CUP, row, col - 1);
  out += param(Cap::ICH, 1);
  cursor_col_ = col - 1;
  cursor_known_ = true;
  put_cell(row, col - 1, neighbour, out);
  shown_[last] = wanted_[last];
}

void TermWriter::update(int rows, int cols, std::span<const Cell> want, int cursor_row,
                        int cursor_col, bool show_cursor, std::string& out) {
  if (want.empty() || want.size() != static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols)) return;
  want_ = want;
  // Looks are worked out again only for cells that changed since the last
  // update: typing changes one cell of thousands.
  if (looked_at_.size() != want.size()) {
    looked_at_.assign(want.size(), 0);
    wanted_.assign(want.size(), look_of(pen_for(0), 0));
  }
  for (std::size_t i = 0; i < want.size(); ++i) {
    if (looked_at_[i] == want[i]) continue;
    looked_at_[i] = want[i];
    wanted_[i] = look_of(pen_for(want[i]), want[i]);
  }
  if (!known_ || rows != rows_ || cols != cols_) clear_all(rows, cols, out);
  last_rows_.clear();
  scroll_moved_rows(out);
  for (int row = 0; row < rows; ++row) {
    if (std::find(last_rows_.begin(), last_rows_.end(), row) == last_rows_.end())
      paint_row(row, out);
  }
  for (const int row : last_rows_) paint_row(row, out);
  if (show_cursor && cursor_row >= 0 && cursor_row < rows && cursor_col >= 0 && cursor_col < cols) {
    // The next change most likely comes where the cursor is (typing): the
    // pen is left as the cell there wants it.
    set_pen(pen_for(want[at(cursor_row, cursor_col)]), out);
    move_to(cursor_row, cursor_col, out);
  }
  want_ = {};
}

void TermWriter::notice(std::span<const Line> text, std::string& out) {
  out += normal_;
  out += plain(Cap::CLEAR);
  for (const Line& l : text) {
    out += param(Cap::CUP, l.row, l.col);
    out += l.text;
  }
  forget();
}
