/*
 * Starts a program on a new pty and looks after both until the object goes. The constructor forks
 * and keeps the master and the child's id; reap() later stores the exit status, once. That stored
 * status guards the rest: with it set, no signal is sent and no second wait is made, since the
 * kernel may have given the id to another process.
 */
#include "tests/harness/pty_process.h"

#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iterator>

namespace harness::detail {
namespace {

// argv/envp for execve, pointing into strings that outlive the call.
std::vector<char*> pointers(const std::vector<std::string>& strings) {
  // The result is valid only while the strings live unchanged, and ends with the null pointer
  // execve needs.
  std::vector<char*> out;
  for (const auto& s : strings) out.push_back(const_cast<char*>(s.c_str()));
  out.push_back(nullptr);
  return out;
}

winsize window_size(int rows, int cols) {
  winsize ws{};
  ws.ws_row = static_cast<unsigned short>(rows);
  ws.ws_col = static_cast<unsigned short>(cols);
  return ws;
}

// Follows the shell's convention: a program killed by SIGKILL (9) gives 137, one that exits with 3
// gives 3.
int decode_status(int status) {
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return WEXITSTATUS(status);
}

}  // namespace

PtyProcess::PtyProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                       const std::string& cwd, int rows, int cols) {
  if (argv.empty()) return;
  // Everything the child needs is built before the fork: after it, only
  // async-signal-safe calls.
  auto args = pointers(argv);
  auto envp = pointers(environment);
  auto ws = window_size(rows, cols);
  const pid_t pid = forkpty(&master_, nullptr, nullptr, &ws);
  if (pid < 0) {
    master_ = -1;
    return;
  }
  if (pid == 0) {
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);  // a test runner's blocked signals are not the program's
    if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(127);
    execve(args[0], args.data(), envp.data());
    _exit(127);
  }
  pid_ = pid;
  // With a non-blocking master a reader can take what is there and stop at EAGAIN.
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
  fcntl(master_, F_SETFD, FD_CLOEXEC);
}

PtyProcess::~PtyProcess() {
  if (pid_ > 0 && !exit_code_) {
    kill(-pid_, SIGKILL);  // the whole session's group: children it started too
    kill(pid_, SIGKILL);
    int status = 0;
    // Waits until the killed child is collected, so that no zombie is left; an interrupted wait is
    // taken up again.
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
  }
  if (master_ >= 0) close(master_);
}

void PtyProcess::reap() {
  if (pid_ <= 0 || exit_code_) return;
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) == pid_) exit_code_ = decode_status(status);
}

void PtyProcess::hang_up() {
  if (master_ >= 0) close(master_);
  // Marks the master as closed, so the destructor does not close the descriptor again.
  master_ = -1;
}

void PtyProcess::send_signal(int sig) const {
  if (pid_ <= 0 || exit_code_) return;
  const pid_t foreground = master_ >= 0 ? tcgetpgrp(master_) : -1;
  // A negative id addresses a whole process group, a positive one a single process.
  kill(foreground > 0 ? -foreground : pid_, sig);
}

// Opens a second pty just to learn the system's default modes and compares flags and control
// characters with them. After hang_up(), or when a pty or its modes cannot be had, the answer is
// false.
bool PtyProcess::modes_as_new() const {
  int fresh_master = -1;
  int fresh_slave = -1;
  if (master_ < 0 || openpty(&fresh_master, &fresh_slave, nullptr, nullptr, nullptr) != 0) return false;
  termios fresh{};
  termios now{};
  const bool read = tcgetattr(fresh_slave, &fresh) == 0 && tcgetattr(master_, &now) == 0;
  close(fresh_slave);
  close(fresh_master);
  return read && fresh.c_iflag == now.c_iflag && fresh.c_oflag == now.c_oflag &&
         fresh.c_lflag == now.c_lflag && fresh.c_cflag == now.c_cflag &&
         std::equal(std::begin(fresh.c_cc), std::end(fresh.c_cc), std::begin(now.c_cc));
}

void PtyProcess::set_size(int rows, int cols) const {
  if (master_ < 0) return;
  const auto ws = window_size(rows, cols);
  ioctl(master_, TIOCSWINSZ, &ws);  // the kernel sends SIGWINCH to the program
}

}  // namespace harness::detail
