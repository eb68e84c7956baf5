// The printer device. QUILLO_PRN names where printed bytes go: a file or
// device (appended to), or "|command", a command line of the user's own run by
// /bin/sh -c with the bytes on its standard input. Unset, the spooler's "lp -s"
// takes them. The screen belongs to the program, so the children's own output
// goes to /dev/null, but for the first line of a command's standard error:
// what went wrong comes back as a short reason and, when the command said
// why, that line.
#include "document_screens/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "clock/monotonic_clock.h"
#include "storage/file_write.h"
#include "toolkit/kit.h"

namespace {

using Clock = MonotonicClock;

constexpr int SIGNAL_CHECK_MS = 250;

int left_ms(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// A longer first line is cut here: the message box has room for less.
constexpr std::size_t SAID_LIMIT = 200;

// The first line a command writes to its standard error, read as it comes
// so that a command that says much never waits on a full pipe; the rest is
// read and dropped.
class FirstLine {
 public:
  explicit FirstLine(int fd) : fd_(fd) {
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
  }
  ~FirstLine() {
    if (fd_ >= 0) ::close(fd_);
  }
  FirstLine(const FirstLine&) = delete;
  FirstLine& operator=(const FirstLine&) = delete;

  int fd() const { return fd_; }
  void drain() {
    char chunk[4096];
    for (;;) {
      const ssize_t n = ::read(fd_, chunk, sizeof chunk);
      if (n < 0 && errno == EINTR) continue;
      if (n == 0) {
        ::close(fd_);
        fd_ = -1;
      }
      if (n <= 0) return;
      if (!complete_) keep({chunk, static_cast<std::size_t>(n)});
    }
  }
  // Without its line end and surrounding blanks.
  std::string line() const {
    const std::size_t from = text_.find_first_not_of(" \t");
    if (from == std::string::npos) return {};
    return text_.substr(from, text_.find_last_not_of(" \t\r") + 1 - from);
  }

 private:
  void keep(std::string_view chunk) {
    const std::size_t end = chunk.find('\n');
    text_.append(chunk.substr(0, std::min(end, SAID_LIMIT - text_.size())));
    complete_ = end != std::string_view::npos || text_.size() == SAID_LIMIT;
  }

  int fd_;
  std::string text_;
  bool complete_ = false;
};

// Waits for fd to show `events` by the deadline, in short steps so that a
// signal asking the program to end is noticed; false when it did not. What
// the command says meanwhile is taken in.
bool wait_for(int fd, short events, Clock::time_point deadline, FirstLine* said = nullptr) {
  while (!kit_end_requested()) {
    const int left = left_ms(deadline);
    pollfd p[2] = {{fd, events, 0}, {said != nullptr ? said->fd() : -1, POLLIN, 0}};
    const int ready = ::poll(p, 2, std::min(left, SIGNAL_CHECK_MS));
    if (ready < 0 && errno != EINTR) return false;
    if (ready > 0 && p[1].revents != 0) said->drain();
    if (ready > 0 && p[0].revents != 0) return true;
    if (left == 0) return false;
  }
  return false;
}

std::string seconds_of(std::chrono::milliseconds limit) {
  return std::to_string((limit.count() + 999) / 1000);
}

enum class Sent { ALL, TIMED_OUT, FAILED };

// Every byte to a descriptor opened non-blocking, waiting while it is full.
Sent send_all(int fd, std::string_view bytes, Clock::time_point deadline,
              FirstLine* said = nullptr) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EAGAIN) {
      if (!wait_for(fd, POLLOUT, deadline, said)) return Sent::TIMED_OUT;
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      if (n == 0) errno = EIO;
      return Sent::FAILED;
    }
  }
  return Sent::ALL;
}

PrintOutcome append_to_file(const char* path, std::string_view bytes,
                            std::chrono::milliseconds limit) {
  const int fd = ::open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
  if (fd < 0) {
    if (errno == ENXIO) return {"nothing reads from the QUILLO_PRN device."};
    return {"QUILLO_PRN file: " + WriteOutcome{errno}.reason() + "."};
  }
  const Sent sent = send_all(fd, bytes, Clock::now() + limit);
  const WriteOutcome error{errno};
  ::close(fd);
  if (sent == Sent::TIMED_OUT) return {"the printer took nothing in " + seconds_of(limit) + " s."};
  if (sent == Sent::FAILED) return {"QUILLO_PRN file: " + error.reason() + "."};
  return {};
}

// In the child: its own process group (so that a stuck pipeline can be
// stopped whole), stdin from the pipe, stdout to /dev/null, stderr to the
// parent, and SIGPIPE as the program had it before guarding its own writes.
[[noreturn]] void run_child(char* const argv[], int read_end, int error_end, int status_end,
                            const struct sigaction& sigpipe) {
  ::setpgid(0, 0);
  ::sigaction(SIGPIPE, &sigpipe, nullptr);
  ::dup2(read_end, STDIN_FILENO);
  ::dup2(error_end, STDERR_FILENO);
  const int null_fd = ::open("/dev/null", O_WRONLY);
  if (null_fd >= 0) ::dup2(null_fd, STDOUT_FILENO);
  ::execvp(argv[0], argv);
  const int error = errno;
  [[maybe_unused]] const ssize_t told = ::write(status_end, &error, sizeof error);
  ::_exit(127);
}

// A child that stops reading early must not kill us with SIGPIPE.
class IgnoreSigpipe {
 public:
  IgnoreSigpipe() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGPIPE, &ignore, &saved_);
  }
  ~IgnoreSigpipe() { ::sigaction(SIGPIPE, &saved_, nullptr); }
  IgnoreSigpipe(const IgnoreSigpipe&) = delete;
  IgnoreSigpipe& operator=(const IgnoreSigpipe&) = delete;
  const struct sigaction& saved() const { return saved_; }

 private:
  struct sigaction saved_ {};
};

// The child's end, by the deadline; false when it had not ended by then.
// A descriptor that turns readable when the child ends saves polling; the
// system call, as the header's declaration lacks C linkage in this glibc.
bool wait_for_end(pid_t pid, int& status, Clock::time_point deadline, FirstLine& said) {
  const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
  bool ended = false;
  for (;;) {
    const pid_t got = ::waitpid(pid, &status, WNOHANG);
    if (got < 0 && errno == EINTR) continue;
    ended = got == pid;
    if (got != 0 || left_ms(deadline) == 0 || kit_end_requested()) break;
    if (pidfd >= 0) {
      wait_for(pidfd, POLLIN, deadline, &said);
    } else {
      said.drain();
      ::poll(nullptr, 0, 50);
    }
  }
  if (pidfd >= 0) ::close(pidfd);
  return ended;
}

void stop_child(pid_t pid) {
  ::kill(-pid, SIGKILL);
  ::kill(pid, SIGKILL);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

// What the exec error or the exit status says about the command `name`.
PrintOutcome judge(const std::string& name, int exec_error, int status) {
  if (exec_error == ENOENT) return {"the print command " + name + " was not found."};
  if (exec_error != 0) return {"the print command " + name + ": " + WriteOutcome{exec_error}.reason() + "."};
  if (WIFSIGNALED(status)) {
    return {"the print command was ended by signal " + std::to_string(WTERMSIG(status)) + "."};
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
    return {"the print command ended with code " + std::to_string(WEXITSTATUS(status)) + "."};
  }
  return {};
}

// argv ends with nullptr; argv[0] is looked up along PATH; `name` is what the
// user calls the command.
PrintOutcome pipe_to(char* const argv[], const std::string& name, std::string_view bytes,
                     std::chrono::milliseconds limit) {
  int data[2];
  int errors[2] = {-1, -1};
  int exec_status[2] = {-1, -1};
  if (::pipe2(data, O_CLOEXEC) != 0) return {"no pipe: " + WriteOutcome{errno}.reason() + "."};
  if (::pipe2(errors, O_CLOEXEC) != 0 || ::pipe2(exec_status, O_CLOEXEC) != 0) {
    const WriteOutcome error{errno};
    for (const int fd : {data[0], data[1], errors[0], errors[1]})
      if (fd >= 0) ::close(fd);
    return {"no pipe: " + error.reason() + "."};
  }
  const IgnoreSigpipe guard;
  const pid_t pid = ::fork();
  if (pid == 0) run_child(argv, data[0], errors[1], exec_status[1], guard.saved());
  ::close(data[0]);
  ::close(errors[1]);
  ::close(exec_status[1]);
  FirstLine said(errors[0]);
  if (pid < 0) {
    ::close(data[1]);
    ::close(exec_status[0]);
    return {"the print command could not be started."};
  }
  const auto deadline = Clock::now() + limit;
  ::fcntl(data[1], F_SETFL, ::fcntl(data[1], F_GETFL) | O_NONBLOCK);
  // EPIPE: it took what it wanted
  const Sent sent = send_all(data[1], bytes, deadline, &said);
  ::close(data[1]);
  int exec_error = 0;
  if (::read(exec_status[0], &exec_error, sizeof exec_error) != sizeof exec_error) exec_error = 0;
  ::close(exec_status[0]);
  int status = 0;
  if (sent == Sent::TIMED_OUT || !wait_for_end(pid, status, deadline, said)) {
    stop_child(pid);
    if (kit_end_requested()) return {"the program was asked to end."};
    return {"the print command did not finish in " + seconds_of(limit) + " s."};
  }
  PrintOutcome outcome = judge(name, exec_error, status);
  if (!outcome) {
    said.drain();  // what is left in the pipe; a child of its own may keep it open
    outcome.said = said.line();
  }
  return outcome;
}

}  // namespace

PrintOutcome printer_send(std::string_view bytes, std::chrono::milliseconds limit) {
  const char* destination = std::getenv("QUILLO_PRN");
  if (destination == nullptr) {
    char lp[] = "lp";
    char silent[] = "-s";
    char* argv[] = {lp, silent, nullptr};
    return pipe_to(argv, "lp", bytes, limit);
  }
  if (destination[0] == '|') {
    std::string command(destination + 1);
    char shell[] = "/bin/sh";
    char dash_c[] = "-c";
    char* argv[] = {shell, dash_c, command.data(), nullptr};
    return pipe_to(argv, "/bin/sh", bytes, limit);
  }
  if (destination[0] != '\0') return append_to_file(destination, bytes, limit);
  return {};
}
