// A program running on the slave side of a pseudo-terminal: the master's file
// descriptor, the child's id and its exit status.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace harness::detail {

class PtyProcess {
 public:
  // Starts argv[0] (no search along PATH) in a new session on a fresh pty of
  // the given size. A program that cannot be started exits with 127.
  PtyProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
             const std::string& cwd, int rows, int cols);
  ~PtyProcess();  // kills the program's process group if it still runs
  PtyProcess(const PtyProcess&) = delete;
  PtyProcess& operator=(const PtyProcess&) = delete;

  int master() const { return master_; }
  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }

  // Collects the exit status if the program has ended; never blocks.
  void reap();
  std::optional<int> exit_code() const { return exit_code_; }

  void set_size(int rows, int cols) const;

  // Closes the master side: the terminal goes away under the program.
  void hang_up();
  // To the terminal's foreground process group, as the terminal's own
  // job control signals; to the program when there is none.
  void send_signal(int sig) const;
  // The slave side's modes equal those of a fresh pty (what the program
  // found at its start).
  bool modes_as_new() const;

 private:
  int master_ = -1;
  pid_t pid_ = -1;
  std::optional<int> exit_code_;
};

}  // namespace harness::detail
