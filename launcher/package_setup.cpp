#include "launcher/package_setup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>
#include <system_error>

#include "storage/file_read.h"
#include "storage/file_write.h"
#include "storage/register.h"
#include "launcher/shipped_record.h"

namespace fs = std::filesystem;

namespace {

constexpr std::array<std::string_view, 3> PROGRAMS = {"docmenu", "pre_qlo", "rev_qlo"};
// Laid only into a directory without a register: from then on they are the user's.
constexpr std::string_view FIRST_DOCUMENT = "0.doc";

std::string failure(std::string_view what, const fs::path& path, int error) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(error);
}

bool is_present(const fs::path& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

// A link made beside the name and renamed over it: a docmenu running from
// the old one keeps going, and a plain copy left by an older layout is replaced.
std::string link_program(const fs::path& target, const fs::path& link) {
  std::error_code error;
  if (fs::is_symlink(link, error) && fs::read_symlink(link, error) == target) return {};
  if (!fs::is_regular_file(target, error)) return failure("cannot find the program", target, ENOENT);
  const fs::path temp = link.parent_path() / std::string(".").append(link.filename().string()).append(".link");
  fs::remove(temp, error);
  if (::symlink(target.c_str(), temp.c_str()) != 0) return failure("cannot make", temp, errno);
  if (std::rename(temp.c_str(), link.c_str()) != 0) {
    const int reason = errno;
    fs::remove(temp, error);
    return failure("cannot replace", link, reason);
  }
  return {};
}

// Writes a file only where there is none (O_EXCL): two launchers starting
// together never lay a seed over a register the other one's user saved to.
std::string lay_new(const fs::path& from, const fs::path& to) {
  const auto bytes = read_whole_file(from.string(), AUTHORED_FILE);
  if (!bytes) return failure("cannot read", from, errno);
  const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return errno == EEXIST ? std::string{} : failure("cannot write", to, errno);
  share_with_group(fd, to.string());
  const bool written = write_all(fd, *bytes) && ::fsync(fd) == 0;
  const int reason = errno;
  if (::close(fd) != 0 || !written) {
    ::unlink(to.c_str());
    return failure("cannot write", to, reason != 0 ? reason : EIO);
  }
  return {};
}

bool is_seed(std::string_view name) { return name == REGISTER_NAME || name == FIRST_DOCUMENT; }

struct Refresh {
  const fs::path& dir;
  ShippedRecord& record;
  SetupReport& report;

  // One shipped file: laid when missing, replaced while it is as laid before
  // (or was laid before the record existed), kept when its user changed it.
  std::string file(const fs::path& from) {
    const std::string name = from.filename().string();
    const auto shipped = read_whole_file(from.string(), AUTHORED_FILE);
    if (!shipped) return failure("cannot read", from, errno);
    const fs::path to = dir / name;
    const auto current = read_whole_file(to.string(), AUTHORED_FILE);
    const std::uint64_t shipped_hash = content_hash(*shipped);
    if (current && *current != *shipped) {
      const auto laid = record.find(name);
      if (laid != record.end() && laid->second != content_hash(*current)) {
        report.kept.push_back(name);
        return {};
      }
    }
    if (!current || *current != *shipped) {
      const WriteOutcome written = replace_file(to.string(), *shipped, 0644);
      if (!written) return failure("cannot write", to, written.error);
    }
    record[name] = shipped_hash;
    return {};
  }
};

std::string refresh_shipped(const fs::path& shipped, const fs::path& dir, SetupReport& report) {
  ShippedRecord record = read_shipped_record(dir);
  const ShippedRecord before = record;
  Refresh refresh{.dir = dir, .record = record, .report = report};
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(shipped, error)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || is_seed(name)) continue;
    if (std::string failed = refresh.file(entry.path()); !failed.empty()) return failed;
  }
  if (error) return failure("cannot list", shipped, error.value());
  if (record == before) return {};
  const WriteOutcome written = write_shipped_record(dir, record);
  return written ? std::string{} : failure("cannot write", dir / SHIPPED_RECORD_NAME, written.error);
}

std::string lay_out(const InstalledFiles& from, const fs::path& dir, SetupReport& report) {
  std::error_code error;
  fs::create_directories(dir, error);
  if (error) return failure("cannot make the package directory", dir, error.value());
  for (const std::string_view program : PROGRAMS) {
    if (std::string failed = link_program(from.programs / program, dir / program); !failed.empty())
      return failed;
  }
  if (!is_present(dir / REGISTER_NAME)) {
    for (const std::string_view seed : {FIRST_DOCUMENT, REGISTER_NAME}) {
      if (std::string failed = lay_new(from.shipped / seed, dir / seed); !failed.empty()) return failed;
    }
  }
  return refresh_shipped(from.shipped, dir, report);
}

}  // namespace

SetupReport set_up_package_dir(const InstalledFiles& from, const fs::path& dir) {
  SetupReport report;
  report.error = lay_out(from, dir, report);
  return report;
}
