// The register lock: flock on the register itself, checked against renames.
#include "frame/register_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

bool same_file(int fd, const std::string& path) {
  struct stat held {};
  struct stat named {};
  if (::fstat(fd, &held) != 0 || ::stat(path.c_str(), &named) != 0) return false;
  return held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

int lock(int fd) {
  int r;
  do r = ::flock(fd, LOCK_EX);
  while (r != 0 && errno == EINTR);
  return r;
}

}  // namespace

RegisterLock::RegisterLock(const std::string& path, int flags) {
  for (;;) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
    if (fd < 0) return;
    if (lock(fd) != 0) {
      ::close(fd);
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

bool RegisterLock::release() {
  if (fd_ < 0) return true;
  const int fd = fd_;
  fd_ = -1;
  ::flock(fd, LOCK_UN);
  return ::close(fd) == 0;
}
