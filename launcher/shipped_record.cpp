/*
 * Hashes file contents and keeps the name-to-hash record as text, one "name hex" line per file.
 * Reading skips lines it cannot parse, so a damaged line costs only its own entry.
 */
#include "launcher/shipped_record.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "storage/file_read.h"

namespace fs = std::filesystem;

std::uint64_t content_hash(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325;
  for (const char c : bytes) {
    // Without the cast, a byte such as 0xE9 would be sign-extended where char is signed, and the
    // hash would differ between platforms.
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3;
  }
  return hash;
}

ShippedRecord read_shipped_record(const fs::path& dir) {
  ShippedRecord record;
  const auto bytes = read_whole_file((dir / SHIPPED_RECORD_NAME).string(), AUTHORED_FILE);
  std::string_view rest = bytes ? std::string_view(*bytes) : std::string_view{};
  while (!rest.empty()) {
    // A last line without '\n' gives npos, which is cut to the end of the text.
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    const std::size_t blank = line.find(' ');
    if (line.starts_with('#') || blank == std::string_view::npos) continue;
    const std::string_view hex = line.substr(blank + 1);
    std::uint64_t hash = 0;
    const auto [stop, error] = std::from_chars(hex.data(), hex.data() + hex.size(), hash, 16);
    // The whole rest of the line must be hexadecimal, and for a repeated name the first line wins.
    if (error == std::errc{} && stop == hex.data() + hex.size()) record.emplace(line.substr(0, blank), hash);
  }
  return record;
}

WriteOutcome write_shipped_record(const fs::path& dir, const ShippedRecord& record) {
  std::string text = "# Shipped files as quillo laid them here; a file changed since is left alone.\n";
  // Sixteen hexadecimal digits hold any 64-bit value.
  std::array<char, 16> hex{};
  for (const auto& [name, hash] : record) {
    const auto end = std::to_chars(hex.data(), hex.data() + hex.size(), hash, 16).ptr;
    text += name + ' ' + std::string(hex.data(), end) + '\n';
  }
  const std::string path = (dir / SHIPPED_RECORD_NAME).string();
  return replace_file(path, text, kept_permissions(path));
}
