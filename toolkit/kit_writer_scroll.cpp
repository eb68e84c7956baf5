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
#include <vector>

#include "toolkit/internal/kit_writer.h"

namespace {

// Blocks moved in one update, at most (one per view that scrolled).
constexpr int max_blocks = 4;

// What sending a row's differing cells costs, about: a byte a cell, and a
// cursor address and pen for each run of them; cells between two runs are
// sent again when that is cheaper than a new address; a long run of one
// look is erased or repeated for a few bytes where the terminal can.
constexpr int run_cost = 8;
constexpr int long_run = 8;
constexpr int long_run_cost = 6;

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

}  // namespace

template <typename Differs>
int TermWriter::row_cost(int row, Differs differs) const {
  const bool runs_cheap = has(Cap::ech) || has(Cap::el) || has(Cap::rep);
  int cost = 0;
  int gap = -1;  // equal cells since the last differing one; -1 before the first
  int c = 0;
  while (c < cols_) {
    if (!differs(c)) {
      if (gap >= 0) ++gap;
      ++c;
      continue;
    }
    cost += gap < 0 || gap >= run_cost ? run_cost : gap;
    gap = 0;
    int end = c + 1;
    while (end < cols_ && wanted_[at(row, end)] == wanted_[at(row, c)]) ++end;
    if (runs_cheap && end - c >= long_run) {
      cost += long_run_cost;
      c = end;
    } else {
      cost += 1;
      ++c;
    }
  }
  return cost;
}

std::string TermWriter::scroll_bytes(int top, int bottom, int count, bool up) const {
  const bool whole = top == 0 && bottom == rows_ - 1;
  const std::string region = whole ? std::string() : param(Cap::csr, top, bottom);
  const std::string full = whole ? std::string() : param(Cap::csr, 0, rows_ - 1);
  const std::string step = up ? shorter(param(Cap::indn, count), repeated(plain(Cap::ind), count))
                              : shorter(param(Cap::rin, count), repeated(plain(Cap::ri), count));
  const std::string remove = shorter(param(Cap::dl, count), repeated(plain(Cap::dl1), count));
  const std::string insert = shorter(param(Cap::il, count), repeated(plain(Cap::il1), count));
  std::string best;
  if (whole || !region.empty()) {
    if (!step.empty()) best = shorter(best, region + param(Cap::cup, up ? bottom : top, 0) + step + full);
    const std::string& edit = up ? remove : insert;
    if (!edit.empty()) best = shorter(best, region + param(Cap::cup, top, 0) + edit + full);
  }
  // Without a region the rows below the block go up with it and come back
  // down (or the other way round).
  const bool last = bottom == rows_ - 1;
  if (!remove.empty() && !insert.empty()) {
    const std::string lower = param(Cap::cup, bottom - count + 1, 0);
    const std::string at_top = param(Cap::cup, top, 0);
    if (up) {
      best = shorter(best, at_top + remove + (last ? std::string() : lower + insert));
    } else {
      best = shorter(best, (last ? std::string() : lower + remove) + at_top + insert);
    }
  }
  return best;
}

TermWriter::Look TermWriter::scrolled_in_look() const {
  return caps_.keeps_scrolled_lines ? unknown : erased_look();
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
void TermWriter::scroll_moved_rows(std::string& out) {
  if (!has(Cap::csr) && !has(Cap::dl) && !has(Cap::dl1)) return;
  const int rows = rows_;
  const auto urows = static_cast<std::size_t>(rows);
  const auto row_changed = [this](int r) {
    return !std::equal(wanted_.begin() + static_cast<std::ptrdiff_t>(at(r, 0)),
                       wanted_.begin() + static_cast<std::ptrdiff_t>(at(r, 0) + static_cast<std::size_t>(cols_)),
                       shown_.begin() + static_cast<std::ptrdiff_t>(at(r, 0)));
  };
  std::vector<bool> changed(urows);
  int changed_rows = 0;
  for (int r = 0; r < rows; ++r) changed_rows += changed[static_cast<std::size_t>(r)] = row_changed(r);
  if (changed_rows < 2) return;
  const auto hash_of = [this](const std::vector<Look>& looks, int row) {
    std::uint64_t h = 14695981039346656037u;
    for (int c = 0; c < cols_; ++c) h = (h ^ looks[at(row, c)]) * 1099511628211u;
    return h;
  };
  std::vector<std::uint64_t> wanted_hash(urows);
  std::vector<std::uint64_t> shown_hash(urows);
  for (int r = 0; r < rows; ++r) wanted_hash[static_cast<std::size_t>(r)] = hash_of(wanted_, r);
  for (int pass = 0; pass < max_blocks; ++pass) {
    if (pass > 0) {
      for (int r = 0; r < rows; ++r) changed[static_cast<std::size_t>(r)] = row_changed(r);
    }
    for (int r = 0; r < rows; ++r) shown_hash[static_cast<std::size_t>(r)] = hash_of(shown_, r);
    std::vector<bool> distance(2 * urows);  // [rows + s - r]: some changed row r matches shown row s
    bool any = false;
    for (std::size_t r = 0; r < urows; ++r) {
      if (!changed[r]) continue;
      for (std::size_t s = 0; s < urows; ++s) {
        if (s != r && wanted_hash[r] == shown_hash[s]) distance[urows + s - r] = any = true;
      }
    }
    if (!any) return;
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
      if (v < 0) v = row_cost(r, [&](int col) { return erased == unknown || wanted_[at(r, col)] != erased; });
      return cost(r, r) - v;
    };
    const auto moved = [&](int r, int from) { return cost(r, r) - cost(r, from); };

    Block best;
    for (int count = 1; count < rows; ++count) {
      // Up: want rows a..b come from a+count..b+count, rows b+1..b+count are scrolled in.
      if (distance[urows + static_cast<std::size_t>(count)]) {
        long sum = 0, least = 0;  // prefix sum of the gains to b, its least value before a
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
      // Down: want rows a..b come from a-count..b-count, rows a-count..a-1 are scrolled in.
      if (distance[urows - static_cast<std::size_t>(count)]) {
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
    }
    if (best.gain <= 0) return;
    const std::string bytes = scroll_bytes(best.top, best.bottom, best.count, best.up);
    if (bytes.empty() || best.gain <= static_cast<long>(bytes.size())) return;
    out += bytes;
    scroll_shown(best.top, best.bottom, best.count, best.up);
  }
}
