/*
 * Composes the two-line message that names an unreadable file and the setting that decides where
 * it is looked for. The text is built apart from the printing, so it can be compared whole without
 * capturing standard error.
 */
#include "storage/file_report.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

// The reason the file could not be opened; a file that opens was read and
// held nothing the program could use.
std::string reason(const std::string& path, const FileKind& kind) {
  const std::string refusal = read_refusal(path, kind);
  return refusal.empty() ? "it holds nothing this program can use" : refusal;
}

std::string full_path(const std::string& path) {
  std::error_code error;
  // Puts the current directory before a relative path and does not need the file to exist. With an
  // error code it does not throw on a system failure, and the path is then shown as given.
  const std::filesystem::path full = std::filesystem::absolute(path, error);
  return error ? path : full.string();
}

}  // namespace

std::string unreadable_file_lines(std::string_view program, const std::string& path,
                                  const FileKind& kind) {
  const std::string name{program};
  std::string lines = name + ": cannot read " + full_path(path) + ": " + reason(path, kind) + "\n";
  // Null when unset, which must not reach std::string.
  const char* quillo = std::getenv("QUILLO");
  lines += name + ": the environment variable QUILLO sets the package directory (";
  lines += quillo ? "now " + std::string(quillo) : std::string("unset: the current directory");
  lines += "); `quillo` sets one up and starts the package in it\n";
  return lines;
}

void report_unreadable(std::string_view program, const std::string& path, const FileKind& kind) {
  std::fputs(unreadable_file_lines(program, path, kind).c_str(), stderr);
}
