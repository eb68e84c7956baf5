// The writer's cursor: moved to a cell by the cheapest of the terminal's
// ways, the full address, a column or row of its own, steps left or right,
// the left margin, or the cells in between sent again.
#include "toolkit/internal/kit_writer.h"

namespace {

std::string repeated(const std::string& s, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += s;
  return out;
}

}  // namespace

// The cells of the row from `from` up to `to` as the terminal shows them,
// empty when one of them is not right yet or needs another pen, or when
// they cost `limit` bytes or more.
std::string TermWriter::rewrite_between(int row, int from, int to, std::size_t limit) const {
  std::string between;
  if (!pen_known_) return between;
  for (int c = from; c < to; ++c) {
    const std::size_t i = at(row, c);
    if (shown_[i] != wanted_[i] || look_of(pen_, want_[i]) != wanted_[i]) return {};
    between += glyph_for(want_[i]).bytes;
    if (between.size() >= limit) return {};
  }
  return between;
}

// Both the row and the margin are absolute, so this holds wherever the
// cursor was, even held in the last column.
std::string TermWriter::line_start(int row) const {
  const std::string cup = param(Cap::CUP, row, 0);
  if (!has(Cap::VPA) || plain(Cap::CR).empty()) return cup;
  std::string way = param(Cap::VPA, row) + plain(Cap::CR);
  return cup.empty() || way.size() < cup.size() ? way : cup;
}

void TermWriter::move_to(int row, int col, std::string& out) {
  if (cursor_known_ && cursor_row_ == row && cursor_col_ == col) return;
  std::string best = col == 0 ? line_start(row) : param(Cap::CUP, row, col);
  const auto consider = [&best](std::string way) {
    if (!way.empty() && (best.empty() || way.size() < best.size())) best = std::move(way);
  };
  if (cursor_known_ && cursor_row_ == row) {
    consider(param(Cap::HPA, col));
    if (col < cursor_col_) {
      const int steps = cursor_col_ - col;
      if (!plain(Cap::CUB1).empty() &&
          plain(Cap::CUB1).size() * static_cast<std::size_t>(steps) < best.size()) {
        consider(repeated(plain(Cap::CUB1), steps));
      }
      consider(param(Cap::CUB, steps));
      if (col == 0) consider(plain(Cap::CR));
    } else {
      const int steps = col - cursor_col_;
      if (plain(Cap::CUF1).size() * static_cast<std::size_t>(steps) < best.size())
        consider(repeated(plain(Cap::CUF1), steps));
      consider(param(Cap::CUF, steps));
      consider(rewrite_between(row, cursor_col_, col, best.size()));
    }
  } else if (cursor_known_ && cursor_col_ == col) {
    consider(param(Cap::VPA, row));
  }
  // One row down, then to the column: the terminal's line feed may take the
  // cursor to the left margin too, so the column is set afresh.
  const std::string& down = plain(Cap::CUD1);
  if (cursor_known_ && row == cursor_row_ + 1 && !down.empty() && !plain(Cap::CR).empty()) {
    if (col == 0) {
      consider(down + plain(Cap::CR));
    } else {
      if (has(Cap::HPA)) consider(down + param(Cap::HPA, col));
      if (has(Cap::CUF)) consider(down + plain(Cap::CR) + param(Cap::CUF, col));
    }
  }
  out += best;
  cursor_row_ = row;
  cursor_col_ = col;
  cursor_known_ = true;
}
