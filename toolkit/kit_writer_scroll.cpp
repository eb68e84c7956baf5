// The writer's scrolling: when rows of the terminal moved up or down as a
// block (a view scrolled by a line, a list by an item), they are scrolled
// on the terminal within a region of full rows, by the cheapest of the
// region with index or reverse index, or with delete and insert line, or
// delete and insert line alone; only the cells that still differ are sent
// after it. The region spans whole rows, so whatever else those rows hold
// (backdrop, borders) moves too: the block is chosen by the cells that
// differ before and after, across the full width.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "toolkit/internal/kit_writer.h"

namespace {

// Blocks moved in one update, at most (one per view that scrolled).
constexpr int MAX_BLOCKS = 4;

// What sending a row's differing cells costs, about: a byte a cell, and a
// cursor address and pen for each run of them; cells between two runs are
// sent again when that is cheaper than a new address; a long run of one
// look is erased or repeated for a few bytes where the terminal can.
constexpr int RUN_COST = 8;
constexpr int LONG_RUN = 8;
constexpr int LONG_RUN_COST = 6;

std::string repeated(const std::string& s, int times) {
  if (s.empty()) return {};
  std::string out;
  for (int i = 0; i < times; ++i) out += s;
  return out;
}

std::string shorter(std::string a, std::string b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return a.size() <= b.size() ? a : b;
}

struct Block {
  int top = 0;  // the region
  int bottom = 0;
  int count = 0;
  bool up = true;
  long gain = 0;  // bytes no longer to send, about
};

// Which distances a scroll could move rows by: [rows + s - r] is true when
// some changed wanted row r matches shown row s.
std::vector<bool> match_distances(const std::vector<bool>& changed,
                                  const std::vector<std::uint64_t>& wanted,
                                  const std::vector<std::uint64_t>& shown) {
  const std::size_t rows = changed.size();
  std::vector<bool> distance(2 * rows);
  for (std::size_t r = 0; r < rows; ++r) {
    if (!changed[r]) continue;
    for (std::size_t s = 0; s < rows; ++s) {
      if (s != r && wanted[r] == shown[s]) distance[rows + s - r] = true;
    }
  }
  return distance;
}

// The block of want rows a..b that comes from a+count..b+count (up) or from
// a-count..b-count (down) with the largest gain: the rows it moves into place
// and the lines it scrolls in. A running prefix sum of the moved rows' gains
// and its least value so far give the best block ending at each row.
template <typename Moved, typename Blank>
void best_up(int rows, int count, Moved moved, Blank blank, Block& best) {
  long sum = 0, least = 0;
  int least_at = 0;
  for (int b = 0; b + count < rows; ++b) {
    sum += moved(b, b + count);
    long in = 0;
    for (int r = b + 1; r <= b + count; ++r) in += blank(r);
    const long gain = sum - least + in;
    if (gain > best.gain) best = {least_at, b + count, count, true, gain};
    if (sum < least) least = sum, least_at = b + 1;
  }
}

template <typename Moved, typename Blank>
void best_down(int rows, int count, Moved moved, Blank blank, Block& best) {
  long sum = 0, least = 0;
  int least_at = rows - 1;
  for (int a = rows - 1; a >= count; --a) {
    sum += moved(a, a - count);
    long in = 0;
    for (int r = a - count; r < a; ++r) in += blank(r);
    const long gain = sum - least + in;
    if (gain > best.gain) best = {a - count, least_at, count, false, gain};
    if (sum < least) least = sum, least_at = a - 1;
  }
}

// The best block over every distance some row matches at.
template <typename Moved, typename Blank>
Block best_block(int rows, const std::vector<bool>& distance, Moved moved, Blank blank) {
  const auto urows = static_cast<std::size_t>(rows);
  Block best;
  for (int count = 1; count < rows; ++count) {
    if (distance[urows + static_cast<std::size_t>(count)]) best_up(rows, count, moved, blank, best);
    if (distance[urows - static_cast<std::size_t>(count)])
      best_down(rows, count, moved, blank, best);
  }
  return best;
}

}  // namespace

template <typename Differs>
int TermWriter::row_cost(int row, Differs differs) const {
  const bool runs_cheap = has(Cap::ECH) || has(Cap::EL) || has(Cap::REP);
  int cost = 0;
  int gap = -1;  // equal cells since the last differing one; -1 before the first
  int c = 0;
  while (c < cols_) {
    if (!differs(c)) {
      if (gap >= 0) ++gap;
      ++c;
      continue;
    }
    cost += gap < 0 || gap >= RUN_COST ? RUN_COST : gap;
    gap = 0;
    int end = c + 1;
    while (end < cols_ && wanted_[at(row, end)] == wanted_[at(row, c)]) ++end;
    if (runs_cheap && end - c >= LONG_RUN) {
      cost += LONG_RUN_COST;
      c = end;
    } else {
      cost += 1;
      ++c;
    }
  }
  return cost;
}

// A route that deletes or inserts lines, or indexes at the screen's edge,
// without a region after it leaves the cursor where it put it, at the left
// margin (as curses takes it too); setting a region back moves it.
TermWriter::ScrollRoute TermWriter::scroll_route(int top, int bottom, int count, bool up) const {
  const bool whole = top == 0 && bottom == rows_ - 1;
  const std::string region = whole ? std::string() : param(Cap::CSR, top, bottom);
  const std::string full = whole ? std::string() : param(Cap::CSR, 0, rows_ - 1);
  const std::string step = up ? shorter(param(Cap::INDN, count), repeated(plain(Cap::IND), count))
                              : shorter(param(Cap::RIN, count), repeated(plain(Cap::RI), count));
  const std::string remove = shorter(param(Cap::DL, count), repeated(plain(Cap::DL1), count));
  const std::string insert = shorter(param(Cap::IL, count), repeated(plain(Cap::IL1), count));
  ScrollRoute best;
  const auto consider = [&best](std::string bytes, int cursor_row) {
    if (best.bytes.empty() || bytes.size() < best.bytes.size())
      best = {std::move(bytes), cursor_row};
  };
  if (whole || !region.empty()) {
    const int step_row = up ? bottom : top;
    if (!step.empty()) consider(region + line_start(step_row) + step + full, whole ? step_row : -1);
    const std::string& edit = up ? remove : insert;
    if (!edit.empty()) consider(region + line_start(top) + edit + full, whole ? top : -1);
  }
  // Without a region the rows below the block go up with it and come back
  // down (or the other way round).
  const bool last = bottom == rows_ - 1;
  if (!remove.empty() && !insert.empty()) {
    const int lower = bottom - count + 1;
    const std::string at_lower = line_start(lower);
    const std::string at_top = line_start(top);
    if (up) {
      consider(at_top + remove + (last ? std::string() : at_lower + insert), last ? top : lower);
    } else {
      consider((last ? std::string() : at_lower + remove) + at_top + insert, top);
    }
  }
  return best;
}

TermWriter::Look TermWriter::scrolled_in_look() const {
  return caps_.keeps_scrolled_lines ? UNKNOWN : erased_look();
}

void TermWriter::scroll_shown(int top, int bottom, int count, bool up) {
  const Look vacated = scrolled_in_look();
  const auto row_begin = [this](int row) { return shown_.begin() + static_cast<std::ptrdiff_t>(at(row, 0)); };
  if (up) {
    std::copy(row_begin(top + count), row_begin(bottom + 1), row_begin(top));
    std::fill(row_begin(bottom - count + 1), row_begin(bottom + 1), vacated);
  } else {
    std::copy_backward(row_begin(top), row_begin(bottom - count + 1), row_begin(bottom + 1));
    std::fill(row_begin(top), row_begin(top + count), vacated);
  }
  cursor_known_ = false;
}

// Rows that moved match where they stood row for row: only the distances
// at which some changed row finds its match (by a hash of its looks) are
// weighed, each by what the rows would cost to send after the scroll.
std::vector<bool> TermWriter::changed_rows() const {
  std::vector<bool> changed(static_cast<std::size_t>(rows_));
  for (int r = 0; r < rows_; ++r) {
    const auto row = static_cast<std::ptrdiff_t>(at(r, 0));
    changed[static_cast<std::size_t>(r)] =
        !std::equal(wanted_.begin() + row, wanted_.begin() + row + cols_, shown_.begin() + row);
  }
  return changed;
}

std::vector<std::uint64_t> TermWriter::row_hashes(const std::vector<Look>& looks) const {
  std::vector<std::uint64_t> hashes(static_cast<std::size_t>(rows_));
  for (int r = 0; r < rows_; ++r) {
    std::uint64_t h = 14695981039346656037u;
    for (int c = 0; c < cols_; ++c) h = (h ^ looks[at(r, c)]) * 1099511628211u;
    hashes[static_cast<std::size_t>(r)] = h;
  }
  return hashes;
}

void TermWriter::scroll_moved_rows(std::string& out) {
  if (!has(Cap::CSR) && !has(Cap::DL) && !has(Cap::DL1)) return;
  std::vector<bool> changed = changed_rows();
  if (std::count(changed.begin(), changed.end(), true) < 2) return;
  const auto urows = static_cast<std::size_t>(rows_);
  const std::vector<std::uint64_t> wanted_hash = row_hashes(wanted_);
  for (int pass = 0; pass < MAX_BLOCKS; ++pass) {
    if (pass > 0) changed = changed_rows();
    const std::vector<bool> distance = match_distances(changed, wanted_hash, row_hashes(shown_));
    if (std::find(distance.begin(), distance.end(), true) == distance.end()) return;
    std::vector<int> costs(urows * urows, -1);  // [want row][shown row], worked out when asked
    const auto cost = [&](int r, int s) {
      if (r == s && !changed[static_cast<std::size_t>(r)]) return 0;
      int& c = costs[static_cast<std::size_t>(r) * urows + static_cast<std::size_t>(s)];
      if (c < 0) c = row_cost(r, [&](int col) { return wanted_[at(r, col)] != shown_[at(s, col)]; });
      return c;
    };
    const Look erased = scrolled_in_look();
    std::vector<int> vacated(urows, -1);  // want row against a scrolled-in line
    const auto blank = [&](int r) {
      int& v = vacated[static_cast<std::size_t>(r)];
      if (v < 0)
        v = row_cost(r,
                     [&](int col) { return erased == UNKNOWN || wanted_[at(r, col)] != erased; });
      return cost(r, r) - v;
    };
    const auto moved = [&](int r, int from) { return cost(r, r) - cost(r, from); };
    const Block best = best_block(rows_, distance, moved, blank);
    if (best.gain <= 0) return;
    const ScrollRoute route = scroll_route(best.top, best.bottom, best.count, best.up);
    if (route.bytes.empty() || best.gain <= static_cast<long>(route.bytes.size())) return;
    if (pass == 0) order_unmoved_rows(best.top, best.bottom, out);
    out += route.bytes;
    scroll_shown(best.top, best.bottom, best.count, best.up);
    if (route.cursor_row >= 0) {
      cursor_row_ = route.cursor_row;
      cursor_col_ = 0;
      cursor_known_ = true;
    }
  }
}

// The rows the scroll leaves in place whose every change wants one pen (a
// border's arrow or position) go out before it while that pen is in force,
// and after the rows that come in otherwise: between them they would cost
// that pen and another change back.
void TermWriter::order_unmoved_rows(int top, int bottom, std::string& out) {
  for (int row = 0; row < rows_; ++row) {
    if (row >= top && row <= bottom) continue;
    std::optional<Pen> pen;
    bool one_pen = true;
    for (int col = 0; col < cols_ && one_pen; ++col) {
      const std::size_t i = at(row, col);
      if (shown_[i] == wanted_[i]) continue;
      one_pen = !(pen && *pen != pen_for(want_[i])) &&
                !(i + 1 == want_.size() && caps_.scrolls_at_last_cell);
      pen = pen_for(want_[i]);
    }
    if (!pen || !one_pen) continue;
    if (pen_known_ && *pen == pen_) {
      paint_row(row, out);
    } else {
      last_rows_.push_back(row);
    }
  }
}
