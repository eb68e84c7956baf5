// Inside the toolkit: the kit's own terminal writer. It keeps what the
// terminal physically shows (every cell, the attributes in force and the
// cursor) across updates and sends only the cells that differ, in the
// terminal's own terminfo strings. Nothing here touches a terminal: an
// update appends bytes to a string that the caller writes.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/cells.h"
#include "toolkit/kit_term.h"

// The terminfo strings the writer uses; an empty string is a capability the
// terminal lacks.
struct TermCaps {
  std::string clear;    // clear_screen (homes the cursor)
  std::string sgr0;     // exit_attribute_mode
  std::string op;       // orig_pair
  std::string bold;
  std::string reverse;
  std::string smacs;    // enter/exit the line-drawing set
  std::string rmacs;
  std::string enacs;    // makes the line-drawing set available
  std::string smam;     // automatic margins on and off
  std::string rmam;
  std::string smcup;    // the alternate screen
  std::string acsc;     // pairs: line-drawing name, terminal character
  std::string cup;      // with parameters: row, column
  std::string setaf;    // colour index
  std::string setab;
  std::string ich;      // number of blanks to insert
  // Automatic margins without the newline glitch: a character in the last
  // cell of the last row scrolls the screen.
  bool scrolls_at_last_cell = false;
};

// The capabilities of the terminal curses has started (kit_caps.cpp).
TermCaps caps_of_terminal();
// Those of a terminfo entry by name, the present terminal left as it is;
// false when terminfo does not know the name.
bool caps_of_type(const char* name, TermCaps& caps);
// A capability with its parameters filled in.
std::string cap_with(const std::string& cap, int p1, int p2 = 0);

class TermWriter {
 public:
  // The terminal the writer draws for. In a UTF-8 locale a cell shows its
  // code page 437 glyph; elsewhere (and for a glyph the locale cannot show
  // in one column) a line-drawing character or an ASCII stand-in.
  void setup(TermCaps caps, ColourMode mode, bool utf8);

  // Brings the terminal (rows x cols) to `want`, its cells row by row, and
  // leaves the cursor at (cursor_row, cursor_col) when show_cursor is set.
  // A first update, one after forget() and one for another size start by
  // clearing the screen.
  void update(int rows, int cols, std::span<const cell_t> want, int cursor_row, int cursor_col, bool show_cursor,
              std::string& out);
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
  // What the terminal shows is unknown (it was handed to someone else).
  void forget() { known_ = false; pen_known_ = false; cursor_known_ = false; }

 private:
  struct Glyph {
    std::string bytes;
    bool line_drawing = false;
  };
  struct Pen {
    short fg = -1;  // -1: the terminal's own colour
    short bg = -1;
    bool bold = false;
    bool reverse = false;
    bool line_drawing = false;
    bool operator==(const Pen&) const = default;
  };

  Pen pen_for(cell_t cell) const;
  const Glyph& glyph_for(cell_t cell) const { return glyphs_[cell & 0xFF]; }
  void clear_all(int rows, int cols, std::string& out);
  void set_pen(const Pen& pen, std::string& out);
  void move_to(int row, int col, std::span<const cell_t> want, std::string& out);
  void put_cell(int row, int col, cell_t cell, std::string& out);
  void put_last_cell(std::span<const cell_t> want, std::string& out);
  void after_glyph(int row, int col);

  TermCaps caps_;
  ColourMode mode_ = ColourMode::mono;
  std::array<Glyph, 256> glyphs_;
  std::string normal_;

  bool known_ = false;  // false: the next update clears the screen
  int rows_ = 0;
  int cols_ = 0;
  std::vector<std::uint32_t> shown_;  // per terminal cell; `unknown` where not known
  Pen pen_;
  bool pen_known_ = false;
  int cursor_row_ = 0;
  int cursor_col_ = 0;
  bool cursor_known_ = false;
};
