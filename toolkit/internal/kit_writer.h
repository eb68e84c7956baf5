// Inside the toolkit: the kit's own terminal writer. It keeps what the
// terminal physically shows (every cell, the attributes in force and the
// cursor) across updates and sends only what differs, in the terminal's
// own terminfo strings: rows that moved are scrolled, blank runs erased,
// repeated glyphs repeated, the cursor moved the cheapest way. Nothing here
// touches a terminal: an update appends bytes to a string that the caller
// writes.
#pragma once

#include "toolkit/internal/toolkit_only.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/cells.h"
#include "toolkit/internal/kit_padding.h"
#include "toolkit/internal/kit_term.h"

// The terminfo strings the writer uses, by their terminfo names.
enum class Cap : std::uint8_t {
  CLEAR,  // clear_screen (homes the cursor)
  SGR0,   // exit_attribute_mode
  OP,     // orig_pair
  BOLD,
  REV,
  SMACS,  // enter/exit the line-drawing set
  RMACS,
  ENACS,  // makes the line-drawing set available
  SMAM,   // automatic margins on and off
  RMAM,
  SMCUP,  // the alternate screen
  ACSC,   // pairs: line-drawing name, terminal character
  CUP,    // with parameters: row, column
  SETAF,  // colour index
  SETAB,
  ICH,  // number of blanks to insert
  // Cursor steps: to the left margin, one left, one right, one down, n left,
  // n right, to a column, to a row.
  CR,
  CUB1,
  CUF1,
  CUD1,
  CUB,
  CUF,
  HPA,
  VPA,
  // Erasing: to the end of the line, n characters from the cursor on.
  EL,
  ECH,
  REP,  // character, count
  // Scrolling: the region (top row, bottom row), one line forward and back
  // at its edge, n lines; deleting and inserting lines at the cursor's row.
  CSR,
  IND,
  RI,
  INDN,
  RIN,
  DL1,
  IL1,
  DL,
  IL,
};
inline constexpr std::size_t CAP_COUNT = static_cast<std::size_t>(Cap::IL) + 1;

// The terminal's strings as terminfo has them (padding included); an empty
// string is a capability the terminal lacks.
struct TermCaps {
  std::array<std::string, CAP_COUNT> strings;
  // Erased cells, and lines scrolled in, take the background in force.
  bool back_colour_erase = false;
  // The terminal keeps lines scrolled off (memory above or below), which a
  // scroll may bring back instead of blanks.
  bool keeps_scrolled_lines = false;
  // Automatic margins without the newline glitch: a character in the last
  // cell of the last row scrolls the screen.
  bool scrolls_at_last_cell = false;
  Padding padding;

  std::string& operator[](Cap c) { return strings[static_cast<std::size_t>(c)]; }
  const std::string& operator[](Cap c) const { return strings[static_cast<std::size_t>(c)]; }
};

// The capabilities of the terminal curses has started (kit_caps.cpp).
TermCaps caps_of_terminal();
// Those of a terminfo entry by name, the present terminal left as it is;
// false when terminfo does not know the name.
bool caps_of_type(const char* name, TermCaps& caps);

// The kinds of glyph the writer repeats with rep (where the terminal has
// it): one-byte ones, and those of several bytes (UTF-8).
struct Repeats {
  bool ascii = true;
  bool multibyte = true;
};

class TermWriter {
 public:
  // The terminal the writer draws for. In a UTF-8 locale a cell shows its
  // code page 437 glyph; elsewhere (and for a glyph the locale cannot show
  // in one column) a line-drawing character or an ASCII stand-in.
  void setup(TermCaps caps, ColourMode mode, bool utf8);
  // Which glyphs rep may repeat; all until told otherwise.
  void set_repeats(Repeats repeats) { repeats_ = repeats; }
  // The glyph's bytes and the terminal's rep, `count` cells in all; empty
  // without rep (or a rep that does not start with the character).
  std::string repeat_bytes(std::string_view glyph, int count) const;

  // Brings the terminal (rows x cols) to `want`, its cells row by row, and
  // leaves the cursor at (cursor_row, cursor_col) when show_cursor is set.
  // A first update, one after forget() and one for another size start by
  // clearing the screen.
  void update(int rows, int cols, std::span<const Cell> want, int cursor_row, int cursor_col,
              bool show_cursor, std::string& out);
  // A cleared screen in normal attributes with these lines of text, each
  // at its (row, col); the next update clears again.
  struct Line {
    int row;
    int col;
    std::string_view text;
  };
  void notice(std::span<const Line> text, std::string& out);
  // Normal attributes and colours: what the terminal is left with.
  const std::string& normal_bytes() const { return normal_; }
  // The scroll region back to the whole screen of that many rows (empty
  // without one).
  std::string whole_region(int rows) const { return param(Cap::CSR, 0, rows - 1); }
  // What the terminal shows is unknown (it was handed to someone else).
  void forget() { known_ = false; pen_known_ = false; cursor_known_ = false; }

 private:
  struct Glyph {
    std::string bytes;
    bool line_drawing = false;
    bool blank = false;  // shows nothing but its background
  };
  struct Pen {
    short fg = -1;  // -1: the terminal's own colour
    short bg = -1;
    bool bold = false;
    bool reverse = false;
    bool line_drawing = false;
    bool operator==(const Pen&) const = default;
  };
  // What a cell looks like on the terminal: its glyph in its pen.
  using Look = std::uint32_t;
  static constexpr Look UNKNOWN = 0xFFFFFFFF;

  // A string without parameters as it goes out, its padding applied.
  const std::string& plain(Cap c) const { return padded_[static_cast<std::size_t>(c)]; }
  bool has(Cap c) const { return !caps_[c].empty(); }

  Pen pen_for(Cell cell) const;
  const Glyph& glyph_for(Cell cell) const { return glyphs_[cell & 0xFF]; }
  Look look_of(const Pen& pen, Cell cell) const;
  // The look of a cell erased with the pen in force; unknown when the
  // terminal would not erase it in a colour the writer can tell.
  Look erased_look() const;
  std::string param(Cap cap, int p1, int p2 = 0) const;
  std::size_t at(int row, int col) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col);
  }

  void clear_all(int rows, int cols, std::string& out);
  void set_pen(const Pen& pen, std::string& out);
  void move_to(int row, int col, std::string& out);
  // The cheapest address of a row's first cell.
  std::string line_start(int row) const;
  std::string rewrite_between(int row, int from, int to, std::size_t limit) const;
  void paint_row(int row, std::string& out);
  int paint_from(int row, int col, std::string& out);
  bool erase_run(int row, int col, int run_end, int span, std::string& out);
  bool repeat_run(int row, int col, int span, std::string& out);
  void put_cell(int row, int col, Cell cell, std::string& out);
  void put_last_cell(std::string& out);
  void after_glyph(int row, int col);

  // kit_writer_scroll.cpp: rows that moved as a block, scrolled on the
  // terminal where that costs less than sending their cells.
  void scroll_moved_rows(std::string& out);
  std::vector<bool> changed_rows() const;  // wanted rows that differ from the shown ones
  std::vector<std::uint64_t> row_hashes(const std::vector<Look>& looks) const;
  struct ScrollRoute {
    std::string bytes;
    int cursor_row = -1;  // the cursor's row after it, in the first column; -1: not known
  };
  ScrollRoute scroll_route(int top, int bottom, int count, bool up) const;
  void scroll_shown(int top, int bottom, int count, bool up);
  void order_unmoved_rows(int top, int bottom, std::string& out);
  Look scrolled_in_look() const;
  template <typename Differs>
  int row_cost(int row, Differs differs) const;

  TermCaps caps_;
  std::array<std::string, CAP_COUNT> padded_;
  ColourMode mode_ = ColourMode::MONO;
  Repeats repeats_;
  std::array<Glyph, 256> glyphs_;
  std::array<Pen, 256> pens_;  // by PC attribute, line drawing aside
  std::string normal_;

  bool known_ = false;  // false: the next update clears the screen
  int rows_ = 0;
  int cols_ = 0;
  std::vector<Look> shown_;    // per terminal cell
  std::span<const Cell> want_;  // during an update
  std::vector<Look> wanted_;   // the looks of want_
  std::vector<Cell> looked_at_;  // the cells wanted_ holds the looks of
  std::vector<int> last_rows_;   // during an update: rows painted after the others
  Pen pen_;
  bool pen_known_ = false;
  int cursor_row_ = 0;
  int cursor_col_ = 0;
  bool cursor_known_ = false;
};
