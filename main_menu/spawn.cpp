// fork + execv with a close-on-exec pipe, so that a program that cannot be
// started is told apart from one that ran and failed.
#include "main_menu/spawn.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace {

// While a child runs it owns the terminal: Ctrl-C and Ctrl-\ there are meant
// for it, not for the menu waiting behind it (as system() does it).
class KeyboardSignalsIgnored {
 public:
  KeyboardSignalsIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &saved_int_);
    sigaction(SIGQUIT, &ignore, &saved_quit_);
  }
  ~KeyboardSignalsIgnored() { restore(); }
  KeyboardSignalsIgnored(const KeyboardSignalsIgnored&) = delete;
  KeyboardSignalsIgnored& operator=(const KeyboardSignalsIgnored&) = delete;
  // The child starts with the dispositions the menu itself was given.
  void restore() const {
    sigaction(SIGINT, &saved_int_, nullptr);
    sigaction(SIGQUIT, &saved_quit_, nullptr);
  }

 private:
  struct sigaction saved_int_ {};
  struct sigaction saved_quit_ {};
};

class Fd {
 public:
  Fd() = default;
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() { reset(); }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  void reset() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
};

[[noreturn]] void exec_child(const std::string& path, const std::vector<std::string>& argv,
                             int report_fd, const KeyboardSignalsIgnored& signals) {
  signals.restore();
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  execv(path.c_str(), args.data());
  const int error = errno;
  [[maybe_unused]] const auto written = write(report_fd, &error, sizeof error);
  _exit(127);
}

// The errno of a failed exec the child reported before the pipe closed; 0
// when the program started.
int exec_error(int read_fd) {
  int error = 0;
  ssize_t n;
  do {
    n = read(read_fd, &error, sizeof error);
  } while (n < 0 && errno == EINTR);
  return n > 0 ? error : 0;
}

int wait_for(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace

int spawn_and_wait(const std::string& path, const std::vector<std::string>& argv) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return -1;
  Fd read_end(fds[0]);
  Fd write_end(fds[1]);

  const KeyboardSignalsIgnored signals;
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) exec_child(path, argv, write_end.get(), signals);

  write_end.reset();
  const int error = exec_error(read_end.get());
  const int code = wait_for(pid);
  if (error == 0) return code;
  errno = error;
  return -1;
}
