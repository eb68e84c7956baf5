// Screen scenarios: windows, frames, titles, shadows, the animation, output
// primitives and bad calls, each stepping on a key so that the end-to-end
// tests can look at the screen between steps. A scenario that reports values
// writes them on row 0 of a report window as "name=value" pairs.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "tests/probe/scenarios.h"
#include "toolkit/input.h"
#include "toolkit/kit.h"
#include "toolkit/output.h"
#include "toolkit/title.h"
#include "toolkit/window.h"

namespace {

constexpr int BACKDROP = 0x07B2;

void open_screen() {
  screen_open(WITH_KIT);
  kit_curs_set(CURSOR_HIDDEN);
  screen_fill(BACKDROP, REDRAW);
}

int close_screen() {
  screen_close(WITH_KIT);
  return 0;
}

void step() { win_getkey(-1, WAIT_FOR_KEY, nullptr, NO_ECHO); }

int window(int top, int left, int rows, int cols, std::uint16_t attr, FrameStyle frame,
           ShowMode show = SHOW) {
  win_spec s{};
  s.top = static_cast<std::int16_t>(top);
  s.left = static_cast<std::int16_t>(left);
  s.rows = static_cast<std::int16_t>(rows);
  s.cols = static_cast<std::int16_t>(cols);
  s.attr = attr;
  s.frame_attr = 0x0F00;
  s.frame = frame;
  return win_create(-1, nullptr, &s, show);
}

// Fills a window with its letter, so that every cell of it can be told apart.
void fill_with(int win, char letter) {
  const win_spec* s = win_get_spec(win);
  for (int r = 0; r < s->rows; ++r) win_repc_at(win, r, 0, letter, s->cols, NO_REFRESH);
}

// A shadowed window, a bordered one across its shadow, and a third over
// both; then the top ones leave again, one per key.
int stack(std::span<char*>) {
  open_screen();
  const int a = window(4, 6, 8, 30, 0x1E00, FRAME_SHADOW_RIGHT);
  fill_with(a, 'A');
  win_refresh(a);
  const int b = window(9, 30, 6, 24, 0x2F00, FRAME_DOUBLE);
  fill_with(b, 'B');
  win_refresh(b);
  step();
  const int c = window(7, 20, 8, 30, 0x4F00, FRAME_SHADOW);
  fill_with(c, 'C');
  win_refresh(c);
  step();
  win_hide(c);
  step();
  win_hide(b);
  step();
  return close_screen();
}

// Writing into a hidden window with refresh shows it on top; refreshing a
// covered window leaves the cover on top.
int refresh(std::span<char*>) {
  open_screen();
  const int low = window(5, 10, 10, 40, 0x1E00, FRAME_SINGLE);
  fill_with(low, 'L');
  const int top = window(8, 30, 6, 30, 0x4F00, FRAME_SINGLE);
  fill_with(top, 'T');
  win_refresh(low);
  win_refresh(top);
  const int hidden = window(16, 5, 3, 20, 0x3000, FRAME_SINGLE, NO_SHOW);
  fill_with(hidden, 'H');
  step();
  win_puts_at(low, 0, 0, "covered write", NO_REFRESH);
  win_puts_at(low, 4, 25, "under the top", REFRESH);
  step();
  win_puts_at(hidden, 1, 1, "now shown", REFRESH);
  step();
  return close_screen();
}

// Titles in every alignment on both borders, and one longer than its window.
int titles(std::span<char*>) {
  open_screen();
  struct Case {
    int top, left;
    TitleEdge on_top;
    TitleAlign align;
    const char* text;
  };
  const Case cases[] = {
      {2, 2, TITLE_TOP, ALIGN_LEFT, "Left"},        {2, 30, TITLE_TOP, ALIGN_CENTRE, "Centre"},
      {2, 58, TITLE_TOP, ALIGN_RIGHT, "Right"},     {9, 2, TITLE_BOTTOM, ALIGN_LEFT, "Low L"},
      {9, 30, TITLE_BOTTOM, ALIGN_CENTRE, "Low C"}, {9, 58, TITLE_BOTTOM, ALIGN_RIGHT, "Low R"},
  };
  for (const Case& c : cases) {
    const int w = window(c.top, c.left, 4, 18, 0x1F00, FRAME_SINGLE);
    title_spec t{};
    t.text = c.text;
    t.attr = 0x1E00;
    t.on_top = c.on_top;
    t.align = c.align;
    win_title(w, &t, SHOW);
  }
  const int cut = window(16, 30, 3, 10, 0x1F00, FRAME_DOUBLE);
  title_spec t{};
  t.text = "A title much longer than ten";
  t.attr = 0x1E00;
  win_title(cut, &t, SHOW);
  step();
  return close_screen();
}

// The growing box: a bordered window opened with mode 2.
int animation(std::span<char*>) {
  open_screen();
  const int w = window(6, 15, 12, 50, 0x1E00, FRAME_DOUBLE, NO_SHOW);
  win_puts_at(w, 5, 18, "Opened", NO_REFRESH);
  win_show(w, SHOW_OPENING);
  step();
  return close_screen();
}

// Control characters as win_puts expands them, then as glyphs with
// tk_raw_ctrl set.
int controls(std::span<char*>) {
  open_screen();
  const int w = window(3, 5, 8, 60, 0x0700, FRAME_SINGLE);
  win_puts_at(w, 0, 5, "A\tB", NO_REFRESH);
  win_puts_at(w, 1, 0, "x\x18y\x1ez\x01", NO_REFRESH);
  win_puts_at(w, 2, 0, "0123456789", NO_REFRESH);
  win_puts_at(w, 2, 4, "\b\bQ\rR", NO_REFRESH);
  win_puts_at(w, 3, 0, "abcdefgh", NO_REFRESH);
  win_puts_at(w, 3, 3, "\n", NO_REFRESH);
  tk_raw_ctrl = 1;
  win_puts_at(w, 5, 0, "x\x18y\x1ez\x01", NO_REFRESH);
  tk_raw_ctrl = 0;
  win_refresh(w);
  step();
  return close_screen();
}

// Rows numbered 00..15, scrolled one step per key: up, down, left, right.
int scroll(std::span<char*>) {
  open_screen();
  const int w = window(3, 10, 16, 40, 0x1F00, FRAME_SINGLE);
  for (int r = 0; r < 16; ++r) {
    char line[48];
    std::snprintf(line, sizeof line, "%02d row of the scrolling window", r);
    win_puts_at(w, r, 0, line, NO_REFRESH);
  }
  win_refresh(w);
  for (ScrollDir dir : {SCROLL_UP, SCROLL_DOWN, SCROLL_LEFT, SCROLL_RIGHT}) {
    step();
    win_scroll(w, 1, dir, REFRESH);
  }
  step();
  return close_screen();
}

// A window of 16 rows over the framed screen; each key changes one cell, then
// scrolls, then a half-screen window covers and leaves (for the byte counts).
int costs(std::span<char*>) {
  open_screen();
  const int frame = window(1, 1, 21, 78, 0x1B00, FRAME_DOUBLE);
  fill_with(frame, '.');
  win_refresh(frame);
  const int w = window(4, 10, 16, 40, 0x1F00, FRAME_SINGLE);
  for (int r = 0; r < 16; ++r) {
    char line[48];
    std::snprintf(line, sizeof line, "%02d: text of a window of sixteen rows", r);
    win_puts_at(w, r, 0, line, NO_REFRESH);
  }
  win_puts_at(w, 0, 0, "ready", REFRESH);
  step();
  win_putc_at(w, 2, 2, 'X', REFRESH);
  step();
  win_scroll(w, 1, SCROLL_UP, REFRESH);
  step();
  const int half = window(0, 0, 12, 80, 0x4F00, FRAME_NONE);
  fill_with(half, 'H');
  win_refresh(half);
  step();
  win_hide(half);
  step();
  return close_screen();
}

std::string report_pair(std::string_view name, int value) {
  return std::string(name) + "=" + std::to_string(value) + "/" + std::to_string(tk_error) + " ";
}

// Bad calls, each reported as name=result/tk_error; then a bordered window
// whose bottom border would lie below the screen.
int bad_calls(std::span<char*>) {
  open_screen();
  tk_error = 0;
  std::string out;
  out += report_pair("show", win_show(77, SHOW));
  const int gone = window(2, 2, 2, 2, 0x0700, FRAME_NONE);
  win_delete(gone, NO_CASCADE);
  out += report_pair("deleted", win_puts(gone, "x", REFRESH));
  out += report_pair("big", window(0, 0, 26, 10, 0x0700, FRAME_NONE));
  out += report_pair("frame", window(0, 5, 3, 10, 0x0700, FRAME_SINGLE));
  const int plain = window(20, 60, 2, 10, 0x0700, FRAME_NONE);
  title_spec t{};
  t.text = "no border";
  out += report_pair("title", win_title(plain, &t, SHOW));
  const int shadow = window(20, 40, 2, 10, 0x0700, FRAME_SHADOW_RIGHT);
  out += report_pair("shadowtitle", win_title(shadow, &t, SHOW));
  const int low = window(22, 2, 3, 30, 0x1F00, FRAME_SINGLE);
  out += report_pair("low", low);
  out += report_pair("fill", win_fill(low, -5, -5, 99, 99, 'F', REFRESH));
  const int report = window(5, 0, 3, 80, 0x0700, FRAME_NONE);
  win_puts_at(report, 0, 0, out, REFRESH);
  step();
  return close_screen();
}

// Blanks the screen for a child program, which here is the probe itself
// writing a line in the terminal's normal mode; then the screen comes back.
int suspend(std::span<char*>) {
  open_screen();
  const int w = window(5, 10, 6, 40, 0x1E00, FRAME_SINGLE);
  win_puts_at(w, 2, 5, "before the child", REFRESH);
  step();
  screen_suspend();
  kit_curs_set(CURSOR_NORMAL);
  std::fputs("child runs in normal mode\n", stdout);
  std::fflush(stdout);
  int c = 0;
  while ((c = std::getchar()) != EOF && c != '\n' && c != '\r') {
  }
  kit_curs_set(CURSOR_HIDDEN);
  screen_redraw();
  win_puts_at(w, 3, 5, "after the child", REFRESH);
  const int k = win_getkey(-1, WAIT_FOR_KEY, nullptr, NO_ECHO);
  win_puts_at(w, 4, 5, "key " + std::to_string(k), REFRESH);
  step();
  return close_screen();
}

// Every PC attribute: row r, column c holds 'a'+c in attribute r << 4 | c.
int palette(std::span<char*>) {
  open_screen();
  const int w = window(2, 2, 16, 16, 0x0700, FRAME_NONE);
  for (int r = 0; r < 16; ++r) {
    for (int c = 0; c < 16; ++c) win_putc_at(w, r, c, ((r << 4 | c) << 8) | ('a' + c), NO_REFRESH);
  }
  win_refresh(w);
  step();
  return close_screen();
}

// The glyphs of all 256 codes, 32 to a row, with tk_raw_ctrl set.
int glyphs(std::span<char*>) {
  open_screen();
  const int w = window(2, 2, 8, 32, 0x0700, FRAME_NONE);
  tk_raw_ctrl = 1;
  for (int code = 0; code < 256; ++code) win_putc_at(w, code / 32, code % 32, code, NO_REFRESH);
  tk_raw_ctrl = 0;
  win_refresh(w);
  step();
  return close_screen();
}

// The kit alone: the screen opened and a key awaited, nothing else.
int plain(std::span<char*>) {
  open_screen();
  const int w = window(10, 20, 3, 40, 0x1E00, FRAME_SINGLE);
  win_puts_at(w, 1, 2, "plain screen", REFRESH);
  step();
  return close_screen();
}

// Ends without screen_close, as a program that calls exit() would.
int no_close(std::span<char*>) {
  open_screen();
  const int w = window(10, 20, 3, 40, 0x1E00, FRAME_SINGLE);
  win_puts_at(w, 1, 2, "exit without close", REFRESH);
  step();
  std::exit(3);
}

// Ends by a termination signal while the screen is open: the handler only
// records it, and the next key read ends the program.
int signal_exit(std::span<char*>) {
  open_screen();
  const int w = window(10, 20, 3, 40, 0x1E00, FRAME_SINGLE);
  win_puts_at(w, 1, 2, "signal", REFRESH);
  step();
  std::raise(SIGTERM);
  step();
  return close_screen();
}

constexpr Scenario SCENARIOS[] = {
    {"stack", stack},       {"refresh", refresh},    {"titles", titles}, {"animation", animation},
    {"controls", controls}, {"scroll", scroll},      {"costs", costs},   {"bad_calls", bad_calls},
    {"suspend", suspend},   {"palette", palette},    {"glyphs", glyphs}, {"plain", plain},
    {"no_close", no_close}, {"signal", signal_exit},
};

}  // namespace

std::span<const Scenario> screen_scenarios() { return SCENARIOS; }
