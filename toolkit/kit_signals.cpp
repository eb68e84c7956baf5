// Signal handlers that touch nothing but prepared bytes, the saved terminal
// modes and flags: endwin, tputs and stdio are not safe in a handler.
#include "toolkit/internal/kit_signals.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>

#include "toolkit/internal/kit_alt_keys.h"
#include "toolkit/internal/kit_terminfo.h"

namespace {

constexpr int HANGUP_EXIT_CODE = 128 + SIGHUP;

// Asked to end: the program's own way out writes the note pad back first.
constexpr std::array ENDING_SIGNALS = {SIGTERM, SIGINT, SIGHUP};
// Their default action ends the process: the terminal is restored first.
constexpr std::array FATAL_SIGNALS = {SIGQUIT, SIGABRT, SIGUSR1, SIGUSR2,   SIGALRM,
                                      SIGPIPE, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF};
// A fault of the program itself: the terminal is restored, then the default
// action (a core dump) follows as if no handler had been there.
constexpr std::array CRASH_SIGNALS = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGSYS, SIGTRAP};

volatile std::sig_atomic_t ending_signal = 0;
volatile std::sig_atomic_t continued = 0;
volatile std::sig_atomic_t terminal_ours = 0;

termios shell_modes{};
termios program_modes{};
bool have_shell_modes = false;
std::array<char, 256> leave_bytes{};
std::size_t leave_length = 0;

void send_leave_bytes() {
  for (std::size_t done = 0; done < leave_length;) {
    const ssize_t n = ::write(STDOUT_FILENO, leave_bytes.data() + done, leave_length - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

void give_terminal_back() {
  if (terminal_ours == 0) return;
  send_leave_bytes();
  if (have_shell_modes) ::tcsetattr(STDIN_FILENO, TCSADRAIN, &shell_modes);
}

void unblock(int sig) {
  sigset_t set;
  ::sigemptyset(&set);
  ::sigaddset(&set, sig);
  ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

// The default action, now: the process ends (or stops) as if no handler
// had been there.
void take_default_action(int sig) {
  ::signal(sig, SIG_DFL);
  unblock(sig);
  ::raise(sig);
}

void on_fatal_signal(int sig) {
  give_terminal_back();
  take_default_action(sig);
}

void on_ending_signal(int sig) {
  if (ending_signal != 0) on_fatal_signal(sig);
  ending_signal = sig;
}

void install(int sig, void (*handler)(int), int flags = 0) {
  struct sigaction old {};
  if (::sigaction(sig, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = flags;
  ::sigemptyset(&action.sa_mask);
  // No SA_RESTART: a blocked key read returns, and the recorded signal is
  // looked at at once.
  ::sigaction(sig, &action, nullptr);
}

// The terminal as the shell wants it while the process is stopped, the
// program's modes again once it runs; the screen is redrawn by the key read.
void on_stop(int sig) {
  const int saved_errno = errno;
  const bool ours = terminal_ours != 0;
  give_terminal_back();
  take_default_action(sig);
  install(sig, on_stop);
  if (ours) ::tcsetattr(STDIN_FILENO, TCSADRAIN, &program_modes);
  continued = 1;
  errno = saved_errno;
}

void on_continue(int) { continued = 1; }

// A stack overflow is a SIGSEGV with no stack left for the handler: it runs
// on a stack of its own.
void use_signal_stack() {
  static std::array<char, 64 * 1024> stack{};
  stack_t alternate{};
  alternate.ss_sp = stack.data();
  alternate.ss_size = stack.size();
  ::sigaltstack(&alternate, nullptr);
}

}  // namespace

void install_signal_handlers() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  have_shell_modes = ::tcgetattr(STDIN_FILENO, &shell_modes) == 0;
  for (const int sig : ENDING_SIGNALS) install(sig, on_ending_signal);
  for (const int sig : FATAL_SIGNALS) install(sig, on_fatal_signal);
  use_signal_stack();
  for (const int sig : CRASH_SIGNALS) install(sig, on_fatal_signal, SA_ONSTACK);
  install(SIGTSTP, on_stop);
  install(SIGCONT, on_continue);
}

void prepare_signal_restore() {
  ::tcgetattr(STDIN_FILENO, &program_modes);
  // Keypad to normal, alternate screen left, normal attributes, the cursor
  // shown (leaving the alternate screen may restore its visibility), the
  // terminal's own Alt keys back.
  const std::string bytes = terminfo_bytes("sgr0") + terminfo_bytes("rmkx") +
                            terminfo_bytes("rmcup") + terminfo_bytes("cnorm") +
                            alt_mode_back_bytes();
  leave_length = std::min(bytes.size(), leave_bytes.size());
  bytes.copy(leave_bytes.data(), leave_length);
}

void set_terminal_ours(bool ours) { terminal_ours = ours ? 1 : 0; }

int pending_ending_signal() { return ending_signal; }

bool take_continued() {
  if (continued == 0) return false;
  continued = 0;
  return true;
}

void end_by(int sig) {
  terminal_ours = 0;
  if (sig != 0) take_default_action(sig);
  std::exit(HANGUP_EXIT_CODE);
}

bool input_gone() {
  pollfd p{STDIN_FILENO, POLLIN, 0};
  return ::poll(&p, 1, 0) == 1 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}
