/*
 * Composes a two-line message about a file that could not be used and prints it to stderr. The
 * first line names the file by its full path with a reason; the second tells how QUILLO is set.
 * The reason comes from opening the file afresh, so it describes the file at the time of the
 * report, not at the time of the failed read.
 */
#include "frame/file_report.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

// The reason the file could not be opened; a file that opens was read and
// held nothing the program could use.
std::string reason(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::strerror(errno);
  ::close(fd);
  return "it holds nothing this program can use";
}

std::string full_path(const std::string& path) {
  // With an error_code, absolute does not throw for a file system error; the path is then shown as
  // it was given.
  std::error_code error;
  const std::filesystem::path full = std::filesystem::absolute(path, error);
  return error ? path : full.string();
}

}  // namespace

std::string unreadable_file_lines(std::string_view program, const std::string& path) {
  const std::string name{program};
  std::string lines = name + ": cannot read " + full_path(path) + ": " + reason(path) + "\n";
  // getenv gives null for an unset variable, which must not reach the std::string constructor.
  const char* quillo = std::getenv("QUILLO");
  lines += name + ": the environment variable QUILLO sets the package directory (";
  lines += quillo ? "now " + std::string(quillo) : std::string("unset: the current directory");
  lines += "); `quillo` sets one up and starts the package in it\n";
  return lines;
}

void report_unreadable(std::string_view program, const std::string& path) {
  std::fputs(unreadable_file_lines(program, path).c_str(), stderr);
}
