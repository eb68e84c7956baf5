/*
 * Finds out whether a user and mount namespace can be made and a tmpfs mounted in it by trying
 * just that in a forked child, so the caller's own namespaces stay as they are. The child sends
 * one fixed-size record through a pipe: the failed step and its errno, or step -1 when all went
 * through. The parent turns the step into a sentence and adds the error's text.
 */
#include "tests/harness/privilege.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "tests/harness/terminal.h"

namespace harness {
namespace {

// The steps of the probe, in order; the child reports the one that failed.
constexpr std::array<std::string_view, 5> STEPS = {
    "cannot make a user and mount namespace (unshare)",
    "cannot map the user into its namespace (uid_map)",
    "cannot map the group into its namespace (gid_map)",
    "cannot make the mounts private to the namespace",
    "cannot mount a tmpfs inside the namespace",
};

struct Refusal {
  int step = -1;
  int error = 0;
};

// True only when the whole text went out in one write, as the kernel wants an id map written.
bool write_file(const char* path, const char* text) {
  const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const auto size = static_cast<ssize_t>(std::strlen(text));
  const bool written = ::write(fd, text, static_cast<std::size_t>(size)) == size;
  ::close(fd);
  return written;
}

// Runs in the forked child: only calls that are safe there, the maps'
// text made before the fork.
Refusal try_namespace(const char* uid_map, const char* gid_map, const char* dir) {
  if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return {0, errno};
  if (!write_file("/proc/self/uid_map", uid_map)) return {1, errno};
  // An unprivileged process may write its gid_map only after setgroups is denied, so the order
  // matters.
  if (!write_file("/proc/self/setgroups", "deny") || !write_file("/proc/self/gid_map", gid_map))
    return {2, errno};
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return {3, errno};
  // Nothing has to unmount this: the mount goes with the namespace when the child exits.
  if (::mount("tmpfs", dir, "tmpfs", 0, "size=64k") != 0) return {4, errno};
  return {};
}

}  // namespace

std::optional<std::string> missing_user_mount_namespace() {
  // Maps one id, root inside to the caller outside: for uid 1000 the text is "0 1000 1".
  const std::string uid_map = "0 " + std::to_string(::getuid()) + " 1";
  const std::string gid_map = "0 " + std::to_string(::getgid()) + " 1";
  TempDir dir;
  std::array<int, 2> report{};
  if (::pipe2(report.data(), O_CLOEXEC) != 0)
    return std::string("cannot make a pipe: ") + std::strerror(errno);
  const pid_t child = ::fork();
  if (child < 0) return std::string("cannot fork: ") + std::strerror(errno);
  if (child == 0) {
    const Refusal refusal = try_namespace(uid_map.c_str(), gid_map.c_str(), dir.path().c_str());
    (void)!::write(report[1], &refusal, sizeof refusal);
    ::_exit(0);
  }
  ::close(report[1]);
  Refusal refusal;
  // The parent has closed its own write end, so a child that dies without reporting gives end of
  // file here, not an endless wait. That counts as a refusal at step 0.
  if (::read(report[0], &refusal, sizeof refusal) != sizeof refusal)
    refusal = {.step = 0, .error = ECHILD};
  ::waitpid(child, nullptr, 0);
  ::close(report[0]);
  if (refusal.step < 0) return std::nullopt;
  return std::string(STEPS[static_cast<std::size_t>(refusal.step)]) + ": " +
         std::strerror(refusal.error);
}

}  // namespace harness
