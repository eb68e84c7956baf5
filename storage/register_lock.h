// The register's exclusive lock. Saving (append), deleting and restoring
// (rewrite by rename) hold it for the whole of their work, and a lock taken
// on a file that a rewrite has since replaced is given up and taken again on
// the new one. A rewrite hands the lock over to the file it renames in, so
// its writer keeps the lock past the rename.
#pragma once

#include <chrono>
#include <optional>
#include <string>

class RegisterLock {
 public:
  // Opens path with flags (O_CREAT allowed), never through a symbolic link
  // and only as a plain file, and waits for the exclusive lock on the file
  // that path names at that moment: without end, or for at most `bound`.
  // fd() is -1 on failure (errno says why; EWOULDBLOCK when the bound ran
  // out).
  RegisterLock(const std::string& path, int flags,
               std::optional<std::chrono::milliseconds> bound = std::nullopt);
  RegisterLock(RegisterLock&& other) noexcept : fd_(other.fd_), flags_(other.flags_) {
    other.fd_ = -1;
  }
  RegisterLock& operator=(RegisterLock&&) = delete;
  RegisterLock(const RegisterLock&) = delete;
  ~RegisterLock();

  int fd() const { return fd_; }
  // Locks `replacement` (a file not yet renamed over the register, which
  // no one else can hold), opened as the register was; after the rename
  // `hand_over` moves the lock to it. -1 when it cannot be opened or locked.
  int lock_replacement(const std::string& replacement) const;
  void hand_over(int replacement_fd);
  // Unlocks and closes; true when the close reported no error.
  bool release();

 private:
  int fd_ = -1;
  int flags_ = 0;
};
