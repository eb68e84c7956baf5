// The end-to-end terminal harness: runs a program in a pseudo-terminal,
// feeds everything it writes into a libvterm screen, sends keys as a real
// terminal sends them, and reads the screen back as PC characters and
// attributes. Every wait is on a screen condition with a timeout.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace harness {

using namespace std::chrono_literals;
using Millis = std::chrono::milliseconds;

// Generous by default: tests also run under the sanitizers on a loaded machine.
inline constexpr Millis DEFAULT_TIMEOUT = 20s;

// The program's environment is the test's own without the variables that
// would change how it draws or where it looks (LANG, LC_*, TERM, COLUMNS,
// LINES, NO_COLOR, ESCDELAY, QUILLO, QUILLO_REP, STY), then LANG=C.UTF-8 and TERM=term
// (none when term is empty), then env, then unset_env removed.
struct Options {
  std::vector<std::string> argv;      // argv[0] is the program's path
  std::vector<std::string> env;       // "NAME=value" set over the inherited environment
  std::vector<std::string> unset_env; // names removed from the environment
  std::string cwd;                    // empty: the test's own
  int rows = 25;
  int cols = 80;
  std::string term = "xterm-256color";
  // false: the emulator ignores rep (ESC [ n b), as many terminals do.
  bool repeats = true;
  // The emulator's answers to the program's queries (cursor reports and
  // the like) wait for release_answers(), as over a slow line.
  bool answers_held = false;
  // Alt with a key as xterm sends it unless the program asks otherwise: the
  // key's character with the eighth bit set, encoded in UTF-8 (send_alt).
  bool alt_sets_eighth_bit = false;
};

enum class Key {
  UP,
  DOWN,
  LEFT,
  RIGHT,
  HOME,
  END,
  PGUP,
  PGDN,
  INS,
  DEL,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  TAB,
  SHIFT_TAB,
  ENTER,
  BACKSPACE,
  ESCAPE,
};

// Modifiers held with a named key (combine with |): Shift-F1, Ctrl-Left ...
// go out in the xterm form, ESC [ 1 ; <1 + mods> P and the like.
enum Mod : unsigned { SHIFT = 1, ALT = 2, CTRL = 4 };

// One screen cell as the program meant it: the PC character (code page 437)
// and the PC attribute (background << 4 | foreground).
struct Cell {
  unsigned char ch = ' ';
  std::uint8_t attr = 0x07;
};

class Terminal {
 public:
  explicit Terminal(const Options& options);
  ~Terminal();  // ends the program if it still runs
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // Input, encoded by the emulator as a terminal would send it (the cursor
  // keys follow the application's keypad mode). Backspace goes out as DEL,
  // Enter as CR, Shift-Tab as ESC [ Z, F1-F10 as xterm sends them. When the
  // program's terminal type is the Linux console (TERM linux, ibm-pc, ega-pc,
  // bios-pc or unset) or ansi (ansi, ansi-pc, c_ansi-pc), the keys that
  // console sends differently (Linux: Home, End, F1-F5, Shift-Tab; ansi: Ins)
  // go out as that console sends them. Escape followed at once by a
  // character reads as an Alt key: wait for the screen between the two.
  void send_key(Key k);
  void send_key(Key k, unsigned mods);     // mods: Mod values
  void send_text(std::string_view utf8);   // plain typed text
  void send_alt(char c);                   // ESC and the character (but see Options)
  // Ctrl with a character as xterm sends it: letters and @ [ \ ] ^ _ as
  // their control codes, Ctrl-2 and Ctrl-space as NUL.
  void send_ctrl(char c);
  void send_bytes(std::string_view raw);   // exactly these bytes
  // The answers held back so far go out, and later ones at once
  // (Options::answers_held).
  void release_answers();

  // Waits, reading the program's output, until the condition holds; false
  // at the timeout, or as soon as the program has ended and its output is
  // read without the condition holding. Texts are code page 437 bytes (use
  // to_cp437 for UTF-8 literals) and match within one row.
  bool wait_for_text(std::string_view text, Millis timeout = DEFAULT_TIMEOUT);
  bool wait_for_text_at(int row, int col, std::string_view text, Millis timeout = DEFAULT_TIMEOUT);
  bool wait_for_gone(std::string_view text, Millis timeout = DEFAULT_TIMEOUT);
  // Any condition on the screen, e.g. a cell's attribute.
  bool wait_for(const std::function<bool()>& condition, Millis timeout = DEFAULT_TIMEOUT);
  // Until nothing has arrived for `quiet`.
  bool wait_quiet(Millis quiet = 150ms, Millis timeout = DEFAULT_TIMEOUT);
  bool wait_exit(Millis timeout = DEFAULT_TIMEOUT);

  // The screen, in PC characters (text is code page 437 bytes). A row is
  // the full width of the terminal, trailing blanks included. Coordinates
  // are the terminal's, from 0; outside the screen a cell reads as a blank.
  Cell cell(int row, int col) const;
  std::string row_text(int row) const;
  std::string text_at(int row, int col, int length) const;
  std::string screen_text() const;  // rows joined with '\n'
  bool contains(std::string_view text) const;
  int cursor_row() const;
  int cursor_col() const;
  bool cursor_visible() const;

  void resize(int rows, int cols);
  int rows() const;
  int cols() const;

  // Bytes the program has written to the terminal since the start or reset.
  std::size_t bytes_written() const;
  void reset_byte_count();
  // How often the program has rung the terminal's bell so far.
  int bells() const;

  bool running();
  // The program's process id, for what benchmarks read of it in /proc.
  int process_id() const;
  // The exit code once the program has ended (a signal gives 128 + signo);
  // it is collected by running() and by every wait.
  std::optional<int> exit_code() const;
  // Did the program leave the terminal in its normal mode (no alternate
  // screen, cursor visible, cursor keys back in normal mode, Alt keys as the
  // terminal had them)?
  bool terminal_restored() const;
  // Are the terminal's modes (stty -g) as they were before the program?
  bool modes_restored() const;

  // The terminal goes away (its master side closed), as when a window or
  // a connection is closed; only the exit can be waited for then.
  void hang_up();
  // To the terminal's foreground process group (the program, or the job a
  // shell in the terminal runs in the foreground).
  void send_signal(int sig);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Converts a string of UTF-8 text to code page 437 bytes (for comparisons
// with row_text; box-drawing and shade characters included).
std::string to_cp437(std::string_view utf8);

// Text with every "\n" turned into CR LF, for writing DOS-format files.
std::string crlf(std::string_view text);

// A fresh temporary directory, removed with everything in it at destruction.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  // Writes the bytes exactly as given to a file below the directory (name
  // may hold '/': missing folders are made); use crlf() for DOS lines.
  void write(std::string_view name, std::string_view contents) const;
  std::string read(std::string_view name) const;  // empty when missing
  bool exists(std::string_view name) const;

 private:
  std::string path_;
};

}  // namespace harness
