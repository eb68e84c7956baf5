// Starting curses: the terminal type, the locale, the input modes, the
// colours and the size of the logical screen; and the restore that leaves
// the terminal in its normal mode on every way out of the program.
#include <curses.h>
#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "toolkit/internal/kit_alt_keys.h"
#include "toolkit/internal/kit_screen.h"
#include "toolkit/internal/kit_signals.h"
#include "toolkit/internal/kit_state.h"
#include "toolkit/internal/kit_terminfo.h"

namespace {

constexpr int ESCAPE_DELAY_MS = 25;
constexpr int EGA_LINES = 43;

SCREEN* kit_screen = nullptr;

// A program ended by exit() without screen_close still hands back a sane
// terminal; signals are kit_signals' part.
void restore_at_exit() {
  if (kit_state().running && !kit_state().suspended) leave_curses();
}

void install_restore() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  std::atexit(restore_at_exit);
  install_signal_handlers();
}

// Keys come from the terminal only: with input from a file or a pipe there
// is nobody to answer, and an end of input would read as a hangup at once.
void refuse_input_without_terminal() {
  if (::isatty(STDIN_FILENO)) return;
  std::fprintf(stderr, "%s: standard input is not a terminal\n", program_invocation_short_name);
  std::exit(2);
}

[[noreturn]] void refuse_terminal(const char* term, const TermType& type, TerminfoFit fit) {
  const std::string lines =
      refusal_lines(curses_version(), term, type.terminfo, fit == TerminfoFit::CANNOT_ADDRESS);
  std::fputs(lines.c_str(), stderr);
  std::exit(2);
}

// NO_COLOR turns colour off only with a value: an empty one is the same as
// none, as the convention has it.
bool no_color_asked() {
  const char* value = std::getenv("NO_COLOR");
  return value != nullptr && *value != '\0';
}

// The kit's writer sends the colours itself (set_a_foreground and
// set_a_background), so curses' colour pairs are not needed.
void set_colours(const TermType& type) {
  KitState& k = kit_state();
  const int colours = tigetnum("colors");
  k.colour_flag = type.colour && colours >= 8 && terminfo_has("setaf") && terminfo_has("setab") &&
                  !no_color_asked();
  k.colour_mode = ColourMode::MONO;
  if (k.colour_flag) k.colour_mode = colours >= 16 ? ColourMode::COLOUR16 : ColourMode::COLOUR8;
}

}  // namespace

void leave_curses() {
  paint_normal();
  endwin();
  terminfo_emit("cnorm");
  emit_bytes(alt_mode_back_bytes());
}

void take_alt_keys() { emit_bytes(alt_as_escape_bytes()); }

bool kit_start() {
  refuse_input_without_terminal();
  std::setlocale(LC_ALL, "");
  const char* term = std::getenv("TERM");
  const TermType type = resolve_term(term);
  if (const TerminfoFit fit = terminfo_fit(type.terminfo.c_str()); fit != TerminfoFit::USABLE) {
    refuse_terminal(term, type, fit);
  }
  install_restore();
  kit_screen = newterm(type.terminfo.c_str(), stdout, stdin);
  if (kit_screen == nullptr) return false;
  set_term(kit_screen);
  KitState& k = kit_state();
  k.running = true;
  k.suspended = false;
  k.utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  k.direct_video = type.direct_video;
  k.ega = type.ega;
  k.screen_rows = (type.ega && LINES >= EGA_LINES) ? EGA_LINES : 25;
  k.screen_cols = 80;
  k.visibility = 1;
  raw();
  noecho();
  nonl();
  meta(stdscr, TRUE);
  keypad(stdscr, TRUE);
  take_alt_keys();
  if (std::getenv("ESCDELAY") == nullptr) set_escdelay(ESCAPE_DELAY_MS);
  set_colours(type);
  start_painting();
  prepare_signal_restore();
  set_terminal_ours(true);
  // Untouched, stdscr is never refreshed by a key read.
  untouchwin(stdscr);
  wait_until_big_enough();
  return true;
}

void kit_end() {
  KitState& k = kit_state();
  if (!k.running) return;
  set_terminal_ours(false);
  if (!k.suspended) leave_curses();
  // Without an alternate screen the blank screen stays, and the shell's
  // prompt belongs at its top-left corner.
  if (!terminfo_has("smcup")) terminfo_home();
  std::fflush(stdout);
  delscreen(kit_screen);
  kit_screen = nullptr;
  k.running = false;
  k.suspended = false;
}
