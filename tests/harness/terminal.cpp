/*
 * Runs a program on a pty with a libvterm emulator as its terminal, so that a test can press keys,
 * wait and read the screen as PC characters and attributes. Output goes from the pty, past the
 * repeat filter, into the emulator; keys and the emulator's answers come back through a callback
 * into an outbox, which flush() writes to the pty. There is no reader in the background: new
 * output reaches the screen only while a wait or a send is taking it in, so a test waits before it
 * looks.
 */
#include "tests/harness/terminal.h"

#include "tests/harness/alt_key_mode.h"
#include "tests/harness/child_env.h"
#include "tests/harness/console_keys.h"
#include "tests/harness/pty_process.h"
#include "tests/harness/repeat_filter.h"
#include "tests/harness/screen_cell.h"
#include "tests/harness/text.h"

#include <poll.h>
#include <unistd.h>
#include <vterm.h>

#include <array>
#include <cerrno>
#include <functional>

extern char** environ;

namespace harness {
namespace {

using Clock = std::chrono::steady_clock;

// How often a wait looks for the program's exit while no output arrives: the
// exit itself gives no event on the pty when another process keeps it open.
constexpr Millis EXIT_CHECK = 10ms;

struct VTermFree {
  void operator()(VTerm* vt) const { vterm_free(vt); }
};

// Never negative, because poll takes a negative timeout as a wait without end.
Millis until(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<Millis>(deadline - Clock::now());
  return left.count() > 0 ? left : Millis{0};
}

// Function keys fall to the default, which counts from F1: the key four places after it gives 5.
// This needs them to be consecutive in Key, and any other new key needs a case of its own.
// Shift-Tab maps to plain Tab here; send_key adds the modifier.
VTermKey vterm_key(Key k) {
  switch (k) {
    case Key::UP:
      return VTERM_KEY_UP;
    case Key::DOWN:
      return VTERM_KEY_DOWN;
    case Key::LEFT:
      return VTERM_KEY_LEFT;
    case Key::RIGHT:
      return VTERM_KEY_RIGHT;
    case Key::HOME:
      return VTERM_KEY_HOME;
    case Key::END:
      return VTERM_KEY_END;
    case Key::PGUP:
      return VTERM_KEY_PAGEUP;
    case Key::PGDN:
      return VTERM_KEY_PAGEDOWN;
    case Key::INS:
      return VTERM_KEY_INS;
    case Key::DEL:
      return VTERM_KEY_DEL;
    case Key::TAB:
    case Key::SHIFT_TAB:
      return VTERM_KEY_TAB;
    case Key::ENTER:
      return VTERM_KEY_ENTER;
    case Key::BACKSPACE:
      return VTERM_KEY_BACKSPACE;
    case Key::ESCAPE:
      return VTERM_KEY_ESCAPE;
    default:
      return VTermKey(VTERM_KEY_FUNCTION(static_cast<int>(k) - static_cast<int>(Key::F1) + 1));
  }
}

}  // namespace

// The program starts while the members are being initialised, before the emulator exists; what it
// writes early waits in the pty for the first read. The emulator keeps a pointer to this object
// for its callbacks, so the object must stay at one address.
struct Terminal::Impl {
  Impl(const Options& options, std::vector<std::string> environment)
      : term(detail::term_of(environment)),
        process(options.argv, environment, options.cwd, options.rows, options.cols),
        vt(vterm_new(options.rows, options.cols)),
        repeats(options.repeats),
        answers_held(options.answers_held),
        alt_sets_eighth_bit(options.alt_sets_eighth_bit) {
    vterm_set_utf8(vt.get(), 1);
    vterm_output_set_callback(vt.get(), &Impl::on_output, this);
    screen = vterm_obtain_screen(vt.get());
    callbacks.settermprop = &Impl::on_termprop;
    callbacks.bell = &Impl::on_bell;
    vterm_screen_set_callbacks(screen, &callbacks, this);
    vterm_screen_enable_altscreen(screen, 1);
    vterm_screen_reset(screen, 1);
    state = vterm_obtain_state(vt.get());
    // Read once, so later colours are matched against the palette as it was at the start.
    palette = detail::read_palette(state);
  }

  // Picks where the emulator's bytes go. A capture comes first, so that a trial key never reaches
  // the program. Answers to queries are set aside while they are held. The rest goes to the
  // outbox, keys included, because answering is set only while program output is being fed in.
  static void on_output(const char* bytes, size_t length, void* user) {
    auto* self = static_cast<Impl*>(user);
    std::string& to = self->capturing                         ? self->captured
                      : self->answering && self->answers_held ? self->held
                                                              : self->outbox;
    to.append(bytes, length);
  }

  static int on_termprop(VTermProp prop, VTermValue* value, void* user) {
    auto* self = static_cast<Impl*>(user);
    if (prop == VTERM_PROP_CURSORVISIBLE) self->cursor_visible = value->boolean;
    if (prop == VTERM_PROP_ALTSCREEN) self->alt_screen = value->boolean;
    return 1;
  }

  static int on_bell(void* user) {
    ++static_cast<Impl*>(user)->bells;
    return 1;
  }

  // False when no pty was made, after hang_up() and once the output has ended.
  bool open() const { return process.master() >= 0 && !eof; }

  // One read from the master into the emulator; false when nothing came.
  bool read_once() {
    std::array<char, 65536> buffer;
    const ssize_t n = ::read(process.master(), buffer.data(), buffer.size());
    if (n > 0) {
      // Counts what the program wrote, before any repeat sequences are taken out.
      bytes += static_cast<std::size_t>(n);
      const std::string_view got(buffer.data(), static_cast<std::size_t>(n));
      alt_mode.pass(got);
      const std::string filtered = repeats ? std::string() : repeat_filter.pass(got);
      const std::string_view shown = repeats ? got : filtered;
      answering = true;
      vterm_input_write(vt.get(), shown.data(), shown.size());
      answering = false;
      // When flush() itself is reading, its loop sends the new answers, and a nested call would
      // empty the outbox under it.
      if (!flushing) flush();  // the emulator's answers to the program's queries
      return true;
    }
    if (n == 0 || (errno != EAGAIN && errno != EINTR)) eof = true;  // EIO: every slave side closed
    return false;
  }

  // Waits up to `wait` for output and takes it in; true when some arrived.
  bool pump(Millis wait) {
    // Returns at once when the pty is closed, without waiting, so a loop around this needs another
    // way to end or to pause.
    process.reap();
    if (!open()) return false;
    pollfd fd{process.master(), POLLIN, 0};
    const int ready = ::poll(&fd, 1, static_cast<int>(wait.count()));
    const bool got = ready > 0 && read_once();
    process.reap();
    return got;
  }

  // Everything already written, without waiting.
  void drain() {
    while (open() && read_once()) {
    }
  }

  // Sends what the emulator produced (keys, answers). The program may be
  // writing at the same time, so its output is taken in while the pty's input
  // queue is full, or neither side could go on. Input the program does not
  // take within the timeout is dropped, for the test's waits to report.
  void flush() {
    flushing = true;  // answers that arrive meanwhile join the outbox, sent by this loop
    const auto deadline = Clock::now() + DEFAULT_TIMEOUT;
    while (!outbox.empty() && open() && Clock::now() < deadline) {
      const ssize_t n = ::write(process.master(), outbox.data(), outbox.size());
      if (n > 0) {
        outbox.erase(0, static_cast<std::size_t>(n));
        // A short write leaves the rest at the front of the outbox for the next turn.
        continue;
      }
      if (errno == EINTR) continue;
      if (errno != EAGAIN) break;
      // Wakes for either side: room for more input, or output that must be read before the program
      // can go on.
      pollfd fd{process.master(), POLLIN | POLLOUT, 0};
      if (::poll(&fd, 1, static_cast<int>(EXIT_CHECK.count())) > 0 && (fd.revents & POLLIN))
        read_once();
      process.reap();
      // With the program gone, nobody is left to take the remaining input.
      if (process.exit_code()) break;
    }
    outbox.clear();  // sent, or there is no one left to send it to
    flushing = false;
  }

  // The condition is tried before any waiting, so one that already holds succeeds even with a zero
  // timeout.
  bool wait_until(const std::function<bool()>& condition, Millis timeout) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
      if (condition()) return true;
      // finished() may just have read the last output, so the condition gets one more look.
      if (finished()) return condition();
      if (Clock::now() >= deadline) return false;
      pump(std::min(until(deadline), EXIT_CHECK));
    }
  }

  // The program has ended and everything it wrote has been read.
  bool finished() {
    process.reap();
    // A closed pty counts as finished even without an exit status, since no more output can come.
    if (!process.exit_code() && open()) return false;
    drain();
    return true;
  }

  // Gives one code page 437 byte for each cell, not UTF-8, so lengths and columns agree.
  std::string text_of(int row, int col, int length) const {
    std::string out;
    for (int c = col; c < col + length; ++c) out.push_back(static_cast<char>(cell_at(row, c).ch));
    return out;
  }

  Cell cell_at(int row, int col) const {
    int rows = 0, cols = 0;
    vterm_get_size(vt.get(), &rows, &cols);
    // A position off the screen gives a default Cell; the emulator is not asked.
    if (row < 0 || col < 0 || row >= rows || col >= cols) return {};
    VTermScreenCell c{};
    vterm_screen_get_cell(screen, VTermPos{row, col}, &c);
    return {detail::pc_character(c), detail::pc_attribute(c, screen, palette)};
  }

  // What the Up key would send now: ESC O A in application cursor mode.
  bool application_cursor_keys() {
    // Presses Up in the emulator with its output diverted, which shows the mode without sending
    // anything. In normal mode the bytes would be ESC [ A.
    capturing = true;
    captured.clear();
    vterm_keyboard_key(vt.get(), VTERM_KEY_UP, VTERM_MOD_NONE);
    capturing = false;
    return captured.starts_with("\x1bO");
  }

  std::string term;
  detail::PtyProcess process;
  std::unique_ptr<VTerm, VTermFree> vt;
  VTermScreen* screen = nullptr;
  VTermState* state = nullptr;
  VTermScreenCallbacks callbacks{};
  detail::Palette palette{};
  bool repeats;
  detail::RepeatFilter repeat_filter;
  // Cleared for good by release_answers().
  bool answers_held;
  bool answering = false;
  std::string held;
  std::string outbox;
  bool flushing = false;
  bool capturing = false;
  std::string captured;
  bool cursor_visible = true;
  bool alt_screen = false;
  const bool alt_sets_eighth_bit;
  detail::AltKeyMode alt_mode;
  int bells = 0;
  bool eof = false;
  std::size_t bytes = 0;
};

Terminal::Terminal(const Options& options)
    : impl_(std::make_unique<Impl>(options, detail::child_environment(options, environ))) {}

Terminal::~Terminal() = default;

void Terminal::send_key(Key k) { send_key(k, 0); }

void Terminal::send_key(Key k, unsigned mods) {
  // Only a plain key is looked up in the console tables. With TERM=linux, F1 sends ESC [ [ A, but
  // F1 with a modifier takes the emulator's encoding.
  if (mods == 0) {
    if (const auto bytes = detail::console_key(impl_->term, k)) return send_bytes(*bytes);
  }
  if (k == Key::SHIFT_TAB) mods |= Mod::SHIFT;
  vterm_keyboard_key(impl_->vt.get(), vterm_key(k), static_cast<VTermModifier>(mods & VTERM_ALL_MODS_MASK));
  impl_->flush();
}

// The whole text is gathered in the outbox first and sent by one flush.
void Terminal::send_text(std::string_view utf8) {
  for (const char32_t c : detail::decode_utf8(utf8)) vterm_keyboard_unichar(impl_->vt.get(), c, VTERM_MOD_NONE);
  impl_->flush();
}

void Terminal::send_alt(char c) {
  if (impl_->alt_sets_eighth_bit) {
    // Which form is sent depends on the mode in the output read so far, so a program's switch
    // counts only after a wait has taken it in.
    send_bytes(impl_->alt_mode.alt_key(c));
    return;
  }
  vterm_keyboard_unichar(impl_->vt.get(), static_cast<unsigned char>(c), VTERM_MOD_ALT);
  impl_->flush();
}

// Keeps the low five bits, so 'c' (0x63) and 'C' (0x43) both send 3. The digit 2 needs its special
// case: its low bits would give 0x12, not NUL.
void Terminal::send_ctrl(char c) {
  const bool nul = c == '2' || c == ' ' || c == '@';
  const char code = nul ? '\0' : static_cast<char>(c & 0x1f);
  // The explicit length lets a NUL through.
  send_bytes(std::string_view(&code, 1));
}

void Terminal::send_bytes(std::string_view raw) {
  impl_->outbox.append(raw);
  impl_->flush();
}

void Terminal::release_answers() {
  // Cleared before the send, so that answers arriving during it go straight out behind the held
  // ones.
  impl_->answers_held = false;
  send_bytes(impl_->held);
  impl_->held.clear();
}

bool Terminal::wait_for_text(std::string_view text, Millis timeout) {
  return impl_->wait_until([&] { return contains(text); }, timeout);
}

bool Terminal::wait_for_text_at(int row, int col, std::string_view text, Millis timeout) {
  return impl_->wait_until([&] { return text_at(row, col, static_cast<int>(text.size())) == text; }, timeout);
}

// Succeeds at once if the text has not appeared yet, so wait for it to show first.
bool Terminal::wait_for_gone(std::string_view text, Millis timeout) {
  return impl_->wait_until([&] { return !contains(text); }, timeout);
}

bool Terminal::wait_for(const std::function<bool()>& condition, Millis timeout) {
  return impl_->wait_until(condition, timeout);
}

// Each arrival starts the quiet period anew. With quiet at 50 ms and output 30 and 60 ms after the
// call, it returns true at about 110 ms; if the timeout comes before that, false. The end of the
// program counts as quiet.
bool Terminal::wait_quiet(Millis quiet, Millis timeout) {
  const auto deadline = Clock::now() + timeout;
  auto last = Clock::now();
  for (;;) {
    if (impl_->finished()) return true;
    const auto quiet_end = last + quiet;
    if (Clock::now() >= quiet_end) return true;
    if (Clock::now() >= deadline) return false;
    if (impl_->pump(std::min({until(quiet_end), until(deadline), EXIT_CHECK}))) last = Clock::now();
  }
}

// Insists on the exit status, where the other waits also end at a closed pty. A program that never
// started gives false without waiting.
bool Terminal::wait_exit(Millis timeout) {
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    impl_->process.reap();
    if (impl_->process.exit_code()) {
      impl_->drain();  // what it wrote last: the terminal's restoring included
      return true;
    }
    if (!impl_->process.started() || Clock::now() >= deadline) return false;
    const auto wait = std::min(until(deadline), EXIT_CHECK);
    if (impl_->open())
      impl_->pump(wait);
    else
      ::poll(nullptr, 0, static_cast<int>(wait.count()));  // output closed, exit not yet reported
  }
}

Cell Terminal::cell(int row, int col) const { return impl_->cell_at(row, col); }

std::string Terminal::row_text(int row) const { return impl_->text_of(row, 0, cols()); }

std::string Terminal::text_at(int row, int col, int length) const { return impl_->text_of(row, col, length); }

std::string Terminal::screen_text() const {
  std::string out;
  for (int r = 0; r < rows(); ++r) {
    if (r > 0) out.push_back('\n');
    out += row_text(r);
  }
  return out;
}

// Searches row by row, so text that runs on into the next row is not found. The text is compared
// as code page 437 bytes.
bool Terminal::contains(std::string_view text) const {
  for (int r = 0; r < rows(); ++r)
    if (row_text(r).find(text) != std::string::npos) return true;
  return false;
}

int Terminal::cursor_row() const {
  VTermPos pos{};
  vterm_state_get_cursorpos(impl_->state, &pos);
  return pos.row;
}

int Terminal::cursor_col() const {
  VTermPos pos{};
  vterm_state_get_cursorpos(impl_->state, &pos);
  return pos.col;
}

bool Terminal::cursor_visible() const { return impl_->cursor_visible; }

void Terminal::resize(int rows, int cols) {
  // The emulator changes first, so that what the program redraws on SIGWINCH meets a screen of the
  // new size.
  vterm_set_size(impl_->vt.get(), rows, cols);
  impl_->process.set_size(rows, cols);
}

int Terminal::rows() const {
  int rows = 0, cols = 0;
  vterm_get_size(impl_->vt.get(), &rows, &cols);
  return rows;
}

int Terminal::cols() const {
  int rows = 0, cols = 0;
  vterm_get_size(impl_->vt.get(), &rows, &cols);
  return cols;
}

std::size_t Terminal::bytes_written() const { return impl_->bytes; }

void Terminal::reset_byte_count() { impl_->bytes = 0; }

int Terminal::bells() const { return impl_->bells; }

int Terminal::process_id() const { return impl_->process.pid(); }

bool Terminal::running() {
  impl_->process.reap();
  return impl_->process.started() && !impl_->process.exit_code();
}

// Gives only a status already collected; running() and the waits are what look for the exit.
std::optional<int> Terminal::exit_code() const { return impl_->process.exit_code(); }

bool Terminal::modes_restored() const { return impl_->process.modes_as_new(); }

// Output not yet read is lost, and from here on nothing more reaches the screen or the program.
void Terminal::hang_up() { impl_->process.hang_up(); }

void Terminal::send_signal(int sig) { impl_->process.send_signal(sig); }

// Judges by the output read so far: the main screen is back, the cursor shows, and the cursor keys
// and Alt are in their default modes. Call it after wait_exit(), which also takes in the program's
// last bytes.
bool Terminal::terminal_restored() const {
  return !impl_->alt_screen && impl_->cursor_visible && !impl_->application_cursor_keys() &&
         !impl_->alt_mode.escape();
}

}  // namespace harness
