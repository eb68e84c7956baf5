// The kit's screen as the toolkit drives it: showing the composite image,
// handing the terminal to a child program and taking it back, the resize
// with its too-small notice, and the small kit calls of the programs.
#include "toolkit/internal/kit_screen.h"

#include <curses.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <array>
#include <string_view>

#include "toolkit/internal/composition.h"
#include "toolkit/kit.h"
#include "toolkit/internal/kit_keys.h"
#include "toolkit/internal/kit_signals.h"
#include "toolkit/internal/kit_state.h"

namespace {

KitState state;

constexpr std::array<std::string_view, 2> NOTICE = {
    "Please make this window larger:",
    "the screen needs 80 columns and 25 rows.",
};

void show_notice() { paint_notice(NOTICE); }

// curses refreshes a touched stdscr on its next key read, and its resize
// touches every line: the kit's own writer draws, so stdscr stays untouched.
void keep_curses_quiet() { untouchwin(stdscr); }

constexpr int SIZE_POLL_MS = 100;

// A resize that curses has not yet taken in (one close behind another can
// arrive while it handles the first) is found by asking the terminal.
bool size_changed() {
  winsize ws{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) != 0 || ws.ws_row == 0 || ws.ws_col == 0) return false;
  if (ws.ws_row == LINES && ws.ws_col == COLS) return false;
  resizeterm(ws.ws_row, ws.ws_col);
  keep_curses_quiet();
  return true;
}

// Keys typed meanwhile are dropped: nothing they would act on is visible.
// A terminal that has gone or a signal that asks to end ends the wait and
// the program.
void wait_for_resize() {
  wtimeout(stdscr, SIZE_POLL_MS);
  bool resized = false;
  while (!resized) {
    const int ch = wgetch(stdscr);
    if (ch == KEY_RESIZE) {
      keep_curses_quiet();
      resized = true;
    } else if (ch == ERR) {
      act_on_outside_events();
      resized = size_changed();
    }
  }
  nodelay(stdscr, FALSE);
}

void (*program_ending)(int) = nullptr;

[[noreturn]] void end_from_outside(int sig) {
  if (program_ending != nullptr) program_ending(sig);
  screen_close(WITH_KIT);
  end_by(sig);
}

// Stopped and continued: the terminal's modes are back (the handler set
// them), the screen shows whatever the shell left, so everything is sent
// again as after a child program.
void retake_after_stop() {
  if (!state.running || state.suspended) return;
  def_prog_mode();
  state.suspended = true;
  kit_show(composite(), backdrop_cell(), screen_cursor_row(), screen_cursor_col());
}

// The child may have left the terminal another size than it found it.
// endwin left the alternate screen and keypad transmit, and restored the
// cursor's visibility without curses knowing, and leave_curses gave the
// terminal its own Alt keys: all four come back here.
void resume() {
  reset_prog_mode();
  state.suspended = false;
  set_terminal_ours(true);
  paint_alternate_screen();
  keypad(stdscr, TRUE);
  take_alt_keys();
  curs_set(1);
  curs_set(state.visibility);
  size_changed();
  wait_until_big_enough();
  place_screen();
  forget_shown();
}

}  // namespace

KitState& kit_state() { return state; }

bool kit_running() { return state.running; }
bool kit_direct_video() { return state.running && state.direct_video; }
bool kit_ega() { return state.running && state.ega; }

void kit_pause(int ms) {
  if (state.running && !state.suspended) napms(ms);
}

void wait_until_big_enough() {
  place_screen();
  if (terminal_big_enough()) return;
  while (!terminal_big_enough()) {
    show_notice();
    wait_for_resize();
  }
  place_screen();
  forget_shown();
}

void kit_show(const ScreenImage& image, Cell surround, int cursor_row, int cursor_col) {
  if (!state.running) return;
  // A resize that arrived with a key is noticed by curses only on its next
  // read: asked here, the screen is drawn for the size the terminal has.
  if (state.suspended) {
    resume();
  } else if (size_changed()) {
    wait_until_big_enough();
  }
  if (!terminal_big_enough()) {
    // The notice stays up; the resize that ends it repaints everything.
    forget_shown();
    return;
  }
  paint_image(image, surround, cursor_row, cursor_col);
}

void kit_suspend() {
  if (!state.running || state.suspended) return;
  def_prog_mode();
  set_terminal_ours(false);
  leave_curses();
  state.suspended = true;
}

void act_on_outside_events() {
  if (const int sig = pending_ending_signal()) end_from_outside(sig);
  if (input_gone()) end_from_outside(0);
  if (take_continued()) retake_after_stop();
}

void kit_on_ending(void (*ending)(int signal)) { program_ending = ending; }

void kit_end_by(int signal) { end_by(signal); }

bool kit_end_requested() { return pending_ending_signal() != 0; }

void kit_resized() {
  if (!state.running || state.suspended) return;
  keep_curses_quiet();
  wait_until_big_enough();
  place_screen();
  forget_shown();
  kit_show(composite(), backdrop_cell(), screen_cursor_row(), screen_cursor_col());
}

void kit_curs_set(CursorShape visibility) {
  state.visibility = visibility;
  // While a child program has the terminal the wish waits for the resume.
  if (!state.running || state.suspended) return;
  curs_set(visibility);
}

int kit_colour() { return state.running ? (state.colour_flag ? 1 : 0) : 1; }
int kit_lines() { return state.screen_rows; }
int kit_cols() { return state.screen_cols; }

void kit_beep() {
  if (state.running && !state.suspended) beep();
}
