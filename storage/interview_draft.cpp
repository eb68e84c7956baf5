// A draft's lock is an flock on its lock file, which ends with its program
// however that ends; the answers beside it are replaced as every file of
// the package is.
#include "storage/interview_draft.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <utility>

#include "storage/file_read.h"

namespace {

constexpr std::string_view LOCK_START = ".draft.";
constexpr std::size_t LOCK_LENGTH = LOCK_START.size() + 6;  // ".draft.XXXXXX"
constexpr std::string_view BEING_MADE = ".new";             // before its lock is taken

std::string folder(const PackageLocation& package) {
  const std::string prefix = package.prefix(PackageFile::REGISTER_FILE);
  return prefix.empty() ? "./" : prefix;
}

bool lock_name(std::string_view entry) {
  return entry.size() == LOCK_LENGTH && entry.starts_with(LOCK_START);
}

bool take_lock(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) == 0; }

struct DirCloser {
  void operator()(DIR* d) const { ::closedir(d); }
};

std::vector<std::string> entries(const std::string& dir) {
  std::vector<std::string> names;
  std::unique_ptr<DIR, DirCloser> d(::opendir(dir.c_str()));
  if (!d) return names;
  while (const dirent* e = ::readdir(d.get())) names.emplace_back(e->d_name);
  return names;
}

// A lock file whose program has ended, opened and locked; -1 otherwise.
int held_if_left(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || !take_lock(fd)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// The temporaries a write of a left draft's answers left (its program is gone).
void clear_temporaries(const std::string& dir, const std::vector<std::string>& names,
                       const std::string& answers_name) {
  for (const std::string& name : names) {
    if (is_temporary_of(name, answers_name)) ::unlink((dir + name).c_str());
  }
}

}  // namespace

std::optional<Draft> Draft::start(const PackageLocation& package) {
  std::string made = folder(package) + std::string(LOCK_START) + "XXXXXX" + std::string(BEING_MADE);
  const int fd = ::mkostemps(made.data(), static_cast<int>(BEING_MADE.size()), O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  // Locked before it takes a lock file's name: no one finds it unlocked.
  const std::string path = made.substr(0, made.size() - BEING_MADE.size());
  if (!take_lock(fd) || !move_without_replacing(made, path)) {
    ::unlink(made.c_str());
    ::close(fd);
    return std::nullopt;
  }
  share_with_group(fd, path);
  return Draft(fd, path);
}

Draft::Draft(Draft&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      lock_path_(std::move(other.lock_path_)),
      bytes_(std::move(other.bytes_)),
      written_(other.written_) {}

Draft& Draft::operator=(Draft&& other) noexcept {
  if (this == &other) return *this;
  if (fd_ >= 0) ::close(fd_);
  fd_ = std::exchange(other.fd_, -1);
  lock_path_ = std::move(other.lock_path_);
  bytes_ = std::move(other.bytes_);
  written_ = other.written_;
  return *this;
}

Draft::~Draft() {
  if (fd_ >= 0) ::close(fd_);
}

WriteOutcome Draft::write(std::string_view bytes) const {
  if (fd_ < 0) return {EBADF};
  return replace_file(answers_path(), bytes, kept_permissions(answers_path()));
}

void Draft::remove() {
  if (fd_ < 0) return;
  // The answers first: a lock file alone is cleared away by the next look,
  // while answers without their lock would never be found again.
  if (::unlink(answers_path().c_str()) != 0 && errno != ENOENT) {
    ::close(std::exchange(fd_, -1));
    return;
  }
  ::unlink(lock_path_.c_str());
  sync_directory_of(lock_path_);
  ::close(std::exchange(fd_, -1));
}

std::vector<Draft> Draft::left(const PackageLocation& package) {
  std::vector<Draft> found;
  const std::string dir = folder(package);
  const std::vector<std::string> names = entries(dir);
  for (const std::string& name : names) {
    const bool being_made = name.ends_with(BEING_MADE) && lock_name(std::string_view(name).substr(
                                                              0, name.size() - BEING_MADE.size()));
    if (!lock_name(name) && !being_made) continue;
    const std::string path = dir + name;
    const int fd = held_if_left(path);
    if (fd < 0) continue;
    Draft draft(fd, path);
    clear_temporaries(dir, names, name + ".ans");
    struct stat st {};
    if (being_made || (::lstat(draft.answers_path().c_str(), &st) != 0 && errno == ENOENT)) {
      draft.remove();  // never written: nothing to offer
      continue;
    }
    const auto bytes = read_whole_file(draft.answers_path(), ANSWER_FILE);
    if (!bytes || !S_ISREG(st.st_mode)) continue;  // left for a later look
    draft.bytes_ = *bytes;
    draft.written_ = st.st_mtime;
    found.push_back(std::move(draft));
  }
  std::sort(found.begin(), found.end(),
            [](const Draft& a, const Draft& b) { return a.written_ > b.written_; });
  return found;
}
