#include "storage/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace {

// Closes the descriptor, keeping errno as the refusal set it.
int refuse(int fd, int error) {
  ::close(fd);
  errno = error;
  return -1;
}

std::string limit_words(std::size_t limit) {
  if (limit % MIB == 0) return std::to_string(limit / MIB) + " MiB";
  return std::to_string(limit) + " bytes";
}

int type_at(const std::string& path, mode_t wanted) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return errno;
  if ((st.st_mode & S_IFMT) == wanted) return 0;
  if (S_ISLNK(st.st_mode)) return READ_LINK;
  if (S_ISDIR(st.st_mode)) return EISDIR;
  return wanted == S_IFDIR ? ENOTDIR : READ_NOT_PLAIN;
}

// What the file holds now, for the room its text is read into: taken once,
// rather than doubled as the text comes, which leaves each smaller copy
// behind in the heap.
std::size_t size_now(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 && st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0;
}

}  // namespace

int plain_file_error(int fd, std::size_t limit) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return errno;
  if (S_ISDIR(st.st_mode)) return EISDIR;
  if (!S_ISREG(st.st_mode)) return READ_NOT_PLAIN;
  return static_cast<std::uintmax_t>(st.st_size) > limit ? READ_TOO_LARGE : 0;
}

int plain_file_at(const std::string& path) { return type_at(path, S_IFREG); }
int folder_at(const std::string& path) { return type_at(path, S_IFDIR); }

int open_for_reading(const std::string& path, const FileKind& kind) {
  // O_NONBLOCK: opening a FIFO would wait for a writer; it is cleared once
  // the file is known to be plain, where it means nothing anyway.
  const int flags =
      O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (kind.links_followed ? 0 : O_NOFOLLOW);
  const int fd = ::open(path.c_str(), flags);
  if (fd < 0) return -1;
  if (const int error = plain_file_error(fd, kind.limit)) return refuse(fd, error);
  ::fcntl(fd, F_SETFL, O_RDONLY);
  return fd;
}

std::optional<std::string> read_whole_file(const std::string& path, const FileKind& kind) {
  const int fd = open_for_reading(path, kind);
  if (fd < 0) return std::nullopt;
  std::string all;
  all.reserve(std::min(size_now(fd), kind.limit));
  std::array<char, 4096> buffer;
  for (;;) {
    const ssize_t n = ::read(fd, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    const int error = n < 0                                                   ? errno
                      : all.size() + static_cast<std::size_t>(n) > kind.limit ? READ_TOO_LARGE
                                                                              : 0;
    if (error != 0) {
      refuse(fd, error);
      return std::nullopt;
    }
    if (n == 0) break;
    all.append(buffer.data(), static_cast<std::size_t>(n));
  }
  ::close(fd);
  return all;
}

std::string read_refusal(int error, const FileKind& kind) {
  switch (error) {
    case READ_LINK:
      return "it is a symbolic link, never followed";
    case READ_NOT_PLAIN:
      return "it is no plain file (a device or a pipe)";
    case EISDIR:
      return "it is a folder";
    case READ_TOO_LARGE:
      return "it is larger than " + std::string(kind.name) + " can be (" + limit_words(kind.limit) +
             ")";
    default:
      return std::strerror(error);
  }
}

std::string read_refusal(const std::string& path, const FileKind& kind) {
  const int fd = open_for_reading(path, kind);
  if (fd < 0) return read_refusal(errno, kind);
  ::close(fd);
  return {};
}
