// Whole writes and atomic replacement, shared by the register, saved
// documents and the note pad.
#include "storage/file_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "storage/file_read.h"

namespace {

constexpr std::string_view TEMP_SUFFIX = ".XXXXXX";

std::string directory_of(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

// "<directory>/.<name>.XXXXXX": the rename stays within one file system, and
// a temporary file left by a crash does not look like one of the package's.
std::string temp_pattern(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return "./." + path + std::string(TEMP_SUFFIX);
  return path.substr(0, slash + 1) + "." + path.substr(slash + 1) + std::string(TEMP_SUFFIX);
}

WriteOutcome failed() { return {errno != 0 ? errno : EIO}; }

// Writes, flushes and closes fd; the close is checked too, as some file
// systems report a full disk only there.
WriteOutcome finish(int fd, std::string_view bytes) {
  WriteOutcome outcome;
  if (!write_all(fd, bytes) || ::fsync(fd) != 0) outcome = failed();
  if (::close(fd) != 0 && outcome) outcome = failed();
  return outcome;
}

}  // namespace

std::string WriteOutcome::reason() const {
  switch (error) {
    case 0: return "no error";
    case ENOSPC: return "the disk is full";
    case EDQUOT: return "the disk quota is used up";
    case EROFS: return "the disk is read-only";
    case EACCES:
    case EPERM: return "permission denied";
    case EISDIR: return "a folder has that name";
    case ENOENT: return "the folder is missing";
    case ELOOP: return "it is a symbolic link";
    case READ_NOT_PLAIN:
      return read_refusal(error, FileKind{});
    case EEXIST:
      return "a file of that name is in the way";
    default: return std::strerror(error);
  }
}

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = ENOSPC;  // a write that takes nothing will not take more
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

mode_t kept_permissions(const std::string& path) {
  // lstat: the mode of a file a planted link points to is none of ours.
  struct stat old {};
  if (::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) return old.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

mode_t group_shared_mode(const std::string& path, mode_t mode) {
  struct stat dir {};
  if (::stat(directory_of(path).c_str(), &dir) != 0 || (dir.st_mode & S_ISGID) == 0) return mode;
  return mode | ((mode & S_IRWXU) >> 3);
}

void share_with_group(int fd, const std::string& path) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || st.st_uid != ::geteuid()) return;
  const mode_t shared = group_shared_mode(path, st.st_mode & 07777);
  if (shared != (st.st_mode & 07777)) ::fchmod(fd, shared);
}

WriteOutcome move_without_replacing(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
  if (errno != EINVAL && errno != ENOSYS) return failed();
  // A file system without the flag: a hard link fails just as well where
  // the name is taken.
  if (::link(from.c_str(), to.c_str()) != 0) return failed();
  if (::unlink(from.c_str()) != 0) {
    const WriteOutcome outcome = failed();
    ::unlink(to.c_str());
    return outcome;
  }
  return {};
}

WriteOutcome write_temporary(const std::string& path, std::string_view bytes, mode_t mode,
                             std::string& temp) {
  temp = temp_pattern(path);
  // mkostemp opens with O_CREAT | O_EXCL, which never follows a link.
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    const WriteOutcome outcome = failed();
    temp.clear();
    return outcome;
  }
  WriteOutcome outcome;
  if (::fchmod(fd, group_shared_mode(path, mode)) != 0) outcome = failed();
  if (outcome) {
    outcome = finish(fd, bytes);
  } else {
    ::close(fd);
  }
  if (!outcome) {
    ::unlink(temp.c_str());
    temp.clear();
  }
  return outcome;
}

WriteOutcome put_in_place(const std::string& temp, const std::string& path) {
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    const WriteOutcome outcome = failed();
    ::unlink(temp.c_str());
    return outcome;
  }
  // The rename is done: a directory that cannot be flushed makes it no less
  // so, and a caller told otherwise would undo the wrong half of its work.
  sync_directory_of(path);
  return {};
}

WriteOutcome replace_file(const std::string& path, std::string_view bytes, mode_t mode) {
  std::string temp;
  const WriteOutcome written = write_temporary(path, bytes, mode, temp);
  if (!written) return written;
  return put_in_place(temp, path);
}

WriteOutcome write_output(const std::string& path, std::string_view bytes) {
  // stat, not lstat: /dev/stdout and the like are links to a device.
  struct stat st {};
  const bool device =
      ::stat(path.c_str(), &st) == 0 && (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode));
  if (!device) {
    if (::lstat(path.c_str(), &st) == 0 && S_ISBLK(st.st_mode)) return {EINVAL};
    return replace_file(path, bytes, kept_permissions(path));
  }
  const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return failed();
  WriteOutcome outcome;
  if (!write_all(fd, bytes)) outcome = failed();
  if (::close(fd) != 0 && outcome) outcome = failed();
  return outcome;
}

WriteOutcome rewrite_in_place(const std::string& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return failed();
  struct stat st {};
  const bool known = ::fstat(fd, &st) == 0;
  if (!known || !S_ISREG(st.st_mode)) {
    const WriteOutcome outcome = known ? WriteOutcome{EINVAL} : failed();
    ::close(fd);
    return outcome;
  }
  // Grown first, cut last: a failure part-way leaves no shorter file than
  // either version.
  if (!write_all(fd, bytes) || ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) {
    const WriteOutcome outcome = failed();
    ::close(fd);
    return outcome;
  }
  return finish(fd, {});
}

WriteOutcome sync_directory_of(const std::string& path) {
  const int fd = ::open(directory_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return failed();
  WriteOutcome outcome;
  // Some file systems cannot flush a directory; the rename is done anyway.
  if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) outcome = failed();
  ::close(fd);
  return outcome;
}

bool is_temporary_of(std::string_view entry, std::string_view name) {
  const std::size_t stem = 1 + name.size();
  if (entry.size() != stem + TEMP_SUFFIX.size() || entry[0] != '.') return false;
  if (entry.substr(1, name.size()) != name || entry[stem] != '.') return false;
  for (const char c : entry.substr(stem + 1)) {
    const bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!alnum) return false;
  }
  return true;
}
