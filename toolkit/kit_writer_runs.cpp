// The writer's rows: each differing cell sent, or a run of them erased
// (blanks in a colour the terminal erases with) or repeated (one glyph many
// times), whichever costs fewer bytes.
#include "toolkit/internal/kit_writer.h"

#include <algorithm>

namespace {

// What a cursor step after an erase costs at most, about.
constexpr std::size_t STEP_AFTER_ERASE = 4;

}  // namespace

void TermWriter::paint_row(int row, std::string& out) {
  const auto first = static_cast<std::ptrdiff_t>(at(row, 0));
  if (std::equal(wanted_.begin() + first, wanted_.begin() + first + cols_, shown_.begin() + first)) return;
  int col = 0;
  while (col < cols_) {
    const std::size_t i = at(row, col);
    if (shown_[i] == wanted_[i]) {
      ++col;
    } else if (i + 1 == want_.size() && caps_.scrolls_at_last_cell) {
      put_last_cell(out);
      ++col;
    } else {
      col = paint_from(row, col, out);
    }
  }
}

// From the differing cell at (row, col) on: the run of cells that look
// alike, the part of it up to its last differing cell, and how to send that.
// Returns the column after what was sent.
int TermWriter::paint_from(int row, int col, std::string& out) {
  const Look look = wanted_[at(row, col)];
  int run_end = col + 1;
  int span = 1;
  while (run_end < cols_ && wanted_[at(row, run_end)] == look) {
    ++run_end;
    if (shown_[at(row, run_end - 1)] != look) span = run_end - col;
  }
  // A terminal that scrolls on its last cell gets that cell alone.
  if (caps_.scrolls_at_last_cell && row == rows_ - 1 && col + span == cols_) --span;
  if (span > 1 && erase_run(row, col, run_end, span, out)) return col + span;
  if (span > 2 && repeat_run(row, col, span, out)) return col + span;
  move_to(row, col, out);
  put_cell(row, col, want_[at(row, col)], out);
  return col + 1;
}

// Blanks to the end of the row, or `span` of them, erased in their colour.
bool TermWriter::erase_run(int row, int col, int run_end, int span, std::string& out) {
  const Cell cell = want_[at(row, col)];
  const Pen pen = pen_for(cell);
  if (!glyph_for(cell).blank || pen.reverse || !(caps_.back_colour_erase || pen == Pen{})) return false;
  const bool to_end = run_end == cols_ && !plain(Cap::EL).empty();
  const std::string erase = to_end ? plain(Cap::EL) : param(Cap::ECH, span);
  if (erase.empty() ||
      erase.size() + (to_end ? 0 : STEP_AFTER_ERASE) >= static_cast<std::size_t>(span))
    return false;
  move_to(row, col, out);
  set_pen(pen, out);
  out += erase;
  const int end = to_end ? cols_ : col + span;
  for (int c = col; c < end; ++c) shown_[at(row, c)] = wanted_[at(row, col)];
  return true;
}

// One glyph sent and repeated across `span` cells.
bool TermWriter::repeat_run(int row, int col, int span, std::string& out) {
  const Cell cell = want_[at(row, col)];
  const Glyph& glyph = glyph_for(cell);
  if (glyph.line_drawing || !(glyph.bytes.size() == 1 ? repeats_.ascii : repeats_.multibyte))
    return false;
  const std::string run = repeat_bytes(glyph.bytes, span);
  if (run.empty() || run.size() >= glyph.bytes.size() * static_cast<std::size_t>(span))
    return false;
  move_to(row, col, out);
  set_pen(pen_for(cell), out);
  out += run;
  for (int c = col; c < col + span; ++c) shown_[at(row, c)] = look_of(pen_, cell);
  after_glyph(row, col + span - 1);
  return true;
}

// The repeat string is asked for with a stand-in character, replaced by
// the glyph's own bytes, so that a glyph of several bytes repeats too.
std::string TermWriter::repeat_bytes(std::string_view glyph, int count) const {
  constexpr char STAND_IN = 'x';
  const std::string repeat = param(Cap::REP, STAND_IN, count);
  if (repeat.empty() || repeat[0] != STAND_IN) return {};
  return std::string(glyph) + repeat.substr(1);
}
