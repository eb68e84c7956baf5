// A register line's file and bytes.
#include "storage/register_lines.h"

#include <unistd.h>

#include <algorithm>
#include <array>

// Checks the file name in a register entry before it becomes a path or is accepted for deletion,
// and finds the entry's own bytes in the text locked_text reads under the lock.
std::optional<std::string> document_path(const PackageLocation& package,
                                         const RegisterEntry& entry) {
  const std::string_view name(entry.file_name.data());
  if (!plain_file_name(name)) return std::nullopt;
  return package.path(PackageFile::SAVED_DOCUMENT, name);
}

bool deletable_document_name(std::string_view name) {
  constexpr std::string_view SUFFIX = ".doc";
  // ".doc" alone stops here; "007.doc" passes and "00.doc" fails the last test.
  if (name.size() <= SUFFIX.size() || !name.ends_with(SUFFIX)) return false;
  const std::string_view digits = name.substr(0, name.size() - SUFFIX.size());
  return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
         digits.find_first_not_of('0') != std::string_view::npos;
}

std::string register_line_of(std::string_view text, const RegisterEntry& entry) {
  while (!text.empty()) {
    // Without a '\n' find gives npos and the rest is the last line: "ab" gives min(npos, 1) + 1 =
    // 2.
    const std::size_t end = std::min(text.find('\n'), text.size() - 1) + 1;
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end);
    if (!same_entry(register_entry_of(line), entry)) continue;
    return line.ends_with('\n') ? std::string(line) : std::string(line) + "\r\n";
  }
  return std::string(entry.file_name.data()) + " " + entry.description.data() + "\r\n";
}

std::optional<std::string> locked_text(const RegisterLock& lock) {
  std::string text;
  std::array<char, 4096> piece{};
  ssize_t n = 0;
  // The offset is the length read so far, so a short read just continues; 0 is the end of the
  // file.
  while ((n = ::pread(lock.fd(), piece.data(), piece.size(), static_cast<off_t>(text.size()))) > 0)
    text.append(piece.data(), static_cast<std::size_t>(n));
  if (n < 0) return std::nullopt;
  return text;
}
