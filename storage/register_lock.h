// The register's exclusive lock. Saving (append) and deleting (rewrite by
// rename) both hold it, and a lock taken on a file that a rewrite has since
// replaced is given up and taken again on the new one.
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
  RegisterLock(RegisterLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  RegisterLock& operator=(RegisterLock&&) = delete;
  RegisterLock(const RegisterLock&) = delete;
  ~RegisterLock();

  int fd() const { return fd_; }
  // Unlocks and closes; true when the close reported no error.
  bool release();

 private:
  int fd_ = -1;
};
