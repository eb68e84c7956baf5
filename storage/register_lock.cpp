// The register lock: flock on the register itself, checked against renames.
#include "storage/register_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "clock/monotonic_clock.h"
#include "storage/file_read.h"

namespace {

using Clock = MonotonicClock;

bool same_file(int fd, const std::string& path) {
  struct stat held {};
  struct stat named {};
  if (::fstat(fd, &held) != 0 || ::stat(path.c_str(), &named) != 0) return false;
  return held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// flock has no time-out: a bounded wait asks again every few milliseconds.
int lock(int fd, std::optional<Clock::time_point> deadline) {
  for (;;) {
    if (::flock(fd, deadline ? LOCK_EX | LOCK_NB : LOCK_EX) == 0) return 0;
    if (errno == EINTR) continue;
    if (!deadline || errno != EWOULDBLOCK || Clock::now() >= *deadline) return -1;
    const timespec pause{.tv_sec = 0, .tv_nsec = 10'000'000};
    ::nanosleep(&pause, nullptr);
  }
}

// O_NONBLOCK: a FIFO in the register's place would wait for a writer.
int open_plain(const std::string& path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  int error = plain_file_error(fd, REGISTER_FILE.limit);
  if (error == 0 && ::fcntl(fd, F_SETFL, flags & O_APPEND) == 0) return fd;
  if (error == 0) error = errno;
  ::close(fd);
  errno = error;
  return -1;
}

}  // namespace

RegisterLock::RegisterLock(const std::string& path, int flags,
                           std::optional<std::chrono::milliseconds> bound)
    : flags_(flags & ~(O_CREAT | O_EXCL | O_TRUNC)) {
  std::optional<Clock::time_point> deadline;
  if (bound) deadline = Clock::now() + *bound;
  for (;;) {
    const int fd = open_plain(path, flags);
    if (fd < 0) return;
    if (lock(fd, deadline) != 0) {
      const int error = errno;
      ::close(fd);
      errno = error;
      return;
    }
    // A rewrite renamed a new register over the one opened here while this
    // process waited: its lock guards nothing any more.
    if (same_file(fd, path)) {
      fd_ = fd;
      return;
    }
    ::close(fd);
  }
}

RegisterLock::~RegisterLock() { release(); }

int RegisterLock::lock_replacement(const std::string& replacement) const {
  const int fd = open_plain(replacement, flags_);
  if (fd < 0) return -1;
  if (lock(fd, Clock::now()) != 0) {
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
  }
  return fd;
}

void RegisterLock::hand_over(int replacement_fd) {
  // The old file's waiters find it replaced once they have its lock, and
  // then wait for the new one's.
  release();
  fd_ = replacement_fd;
}

bool RegisterLock::release() {
  if (fd_ < 0) return true;
  const int fd = fd_;
  fd_ = -1;
  ::flock(fd, LOCK_UN);
  return ::close(fd) == 0;
}
