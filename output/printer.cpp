// The printer device. QUILLO_PRN names where printed bytes go: a file or
// device (appended to), or "|command", a command line of the user's own run by
// /bin/sh -c with the bytes on its standard input. Unset, the spooler's "lp -s"
// takes them. Nothing is reported: the screen belongs to the program, so the
// children's own output goes to /dev/null, and a destination that cannot be
// reached prints nothing.
#include "output/printer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "frame/file_write.h"

namespace {

void append_to_file(const char* path, std::string_view bytes) {
  const int fd = ::open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return;
  write_all(fd, bytes);
  ::close(fd);
}

// In the child: stdin from the pipe, stdout and stderr to /dev/null.
void wire_child(int read_end) {
  ::dup2(read_end, STDIN_FILENO);
  const int null_fd = ::open("/dev/null", O_WRONLY);
  if (null_fd >= 0) {
    ::dup2(null_fd, STDOUT_FILENO);
    ::dup2(null_fd, STDERR_FILENO);
  }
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
  ~IgnoreSigpipe() { restore(); }
  // Also in the child before its exec: an ignored SIGPIPE would be inherited.
  void restore() const { ::sigaction(SIGPIPE, &saved_, nullptr); }
  IgnoreSigpipe(const IgnoreSigpipe&) = delete;
  IgnoreSigpipe& operator=(const IgnoreSigpipe&) = delete;

 private:
  struct sigaction saved_ {};
};

// argv ends with nullptr; argv[0] is looked up along PATH.
void pipe_to(char* const argv[], std::string_view bytes) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return;
  const IgnoreSigpipe guard;
  const pid_t pid = ::fork();
  if (pid == 0) {
    guard.restore();
    wire_child(ends[0]);
    ::execvp(argv[0], argv);
    ::_exit(127);
  }
  ::close(ends[0]);
  if (pid > 0) write_all(ends[1], bytes);
  ::close(ends[1]);
  if (pid < 0) return;
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

void printer_send(std::string_view bytes) {
  const char* destination = std::getenv("QUILLO_PRN");
  if (destination == nullptr) {
    char lp[] = "lp";
    char silent[] = "-s";
    char* argv[] = {lp, silent, nullptr};
    pipe_to(argv, bytes);
    return;
  }
  if (destination[0] == '|') {
    std::string command(destination + 1);
    char shell[] = "/bin/sh";
    char dash_c[] = "-c";
    char* argv[] = {shell, dash_c, command.data(), nullptr};
    pipe_to(argv, bytes);
    return;
  }
  if (destination[0] != '\0') append_to_file(destination, bytes);
}
