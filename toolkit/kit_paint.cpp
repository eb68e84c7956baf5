// The kit's painting: the logical screen centred in the terminal with the
// backdrop around it, each cell drawn as its code page 437 glyph in the
// colours of its PC attribute. The kit's writer sends only the cells that
// differ from what the terminal shows, in one write per update; curses
// never draws (stdscr stays untouched, so its key reads send nothing).
#include <curses.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "toolkit/internal/kit_repeat.h"
#include "toolkit/internal/kit_state.h"
#include "toolkit/internal/kit_writer.h"
#include "toolkit/internal/screen_image.h"

namespace {

int off_row = 0;
int off_col = 0;
TermWriter writer;
std::string normal;       // kept apart: a signal handler sends it
// An update may set a scroll region and take it back in the same write; a
// signal that ends the program in the middle of that write would leave the
// region set, so the way out then sends the full screen's region too.
std::string whole_region;
volatile std::sig_atomic_t updating = 0;
std::string alternate;    // enter the alternate screen
std::vector<Cell> want;   // the whole terminal as the next update wants it
std::string bytes;

// All of it, or as much as the terminal takes before it goes away.
void send(const std::string& data) {
  const int fd = fileno(stdout);
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = write(fd, data.data() + done, data.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EAGAIN) {
      pollfd p{fd, POLLOUT, 0};
      poll(&p, 1, -1);
    } else if (n == 0 || errno != EINTR) {
      return;
    }
  }
}

}  // namespace

void start_painting() {
  const KitState& k = kit_state();
  TermCaps caps = caps_of_terminal();
  alternate = with_padding(caps[Cap::SMCUP], caps.padding);
  writer.setup(std::move(caps), k.colour_mode, k.utf8);
  writer.set_repeats(settle_repeats(writer, k.utf8, send));
  normal = writer.normal_bytes();
}

void place_screen() {
  const KitState& k = kit_state();
  off_row = std::max((LINES - k.screen_rows) / 2, 0);
  off_col = std::max((COLS - k.screen_cols) / 2, 0);
  whole_region = writer.whole_region(LINES);
}

bool terminal_big_enough() {
  const KitState& k = kit_state();
  return LINES >= k.screen_rows && COLS >= k.screen_cols;
}

void forget_shown() { writer.forget(); }

void paint_image(const ScreenImage& image, Cell surround, int cursor_row, int cursor_col) {
  const KitState& k = kit_state();
  want.assign(static_cast<std::size_t>(LINES) * static_cast<std::size_t>(COLS), surround);
  const int rows = std::min({image.rows(), k.screen_rows, LINES - off_row});
  const int cols = std::min({image.cols(), k.screen_cols, COLS - off_col});
  for (int r = 0; r < rows; ++r) {
    const auto base = static_cast<std::size_t>(off_row + r) * static_cast<std::size_t>(COLS) +
                      static_cast<std::size_t>(off_col);
    for (int c = 0; c < cols; ++c) want[base + static_cast<std::size_t>(c)] = image.at(r, c);
  }
  bytes.clear();
  writer.update(LINES, COLS, want, off_row + std::clamp(cursor_row, 0, k.screen_rows - 1),
                off_col + std::clamp(cursor_col, 0, k.screen_cols - 1), k.visibility != 0, bytes);
  updating = 1;
  send(bytes);
  updating = 0;
}

void paint_notice(std::span<const std::string_view> lines) {
  std::vector<TermWriter::Line> placed;
  const int top = std::max(LINES / 2 - 1, 0);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view text = lines[i].substr(0, static_cast<std::size_t>(std::max(COLS, 0)));
    const int length = static_cast<int>(text.size());
    placed.push_back({top + static_cast<int>(i), std::max((COLS - length) / 2, 0), text});
  }
  bytes.clear();
  writer.notice(placed, bytes);
  send(bytes);
}

void paint_normal() {
  if (updating != 0) send(whole_region);
  send(normal);
  writer.forget();
}

void paint_alternate_screen() { send(alternate); }
