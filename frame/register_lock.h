// The register's exclusive lock. Saving (append) and deleting (rewrite by
// rename) both hold it, and a lock taken on a file that a rewrite has since
// replaced is given up and taken again on the new one.
#pragma once

#include <string>

class RegisterLock {
 public:
  // Opens path with flags (O_CREAT allowed) and waits for the exclusive lock
  // on the file that path names at that moment. fd() is -1 on failure.
  RegisterLock(const std::string& path, int flags);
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
