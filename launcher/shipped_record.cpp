#include "launcher/shipped_record.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

std::uint64_t content_hash(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325;
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3;
  }
  return hash;
}

ShippedRecord read_shipped_record(const fs::path& dir) {
  ShippedRecord record;
  std::ifstream in(dir / SHIPPED_RECORD_NAME);
  std::string line;
  while (std::getline(in, line)) {
    if (line.starts_with('#')) continue;
    std::istringstream fields(line);
    std::string name;
    std::string hex;
    if (!(fields >> name >> hex)) continue;
    std::uint64_t hash = 0;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), hash, 16);
    if (error == std::errc{} && end == hex.data() + hex.size()) record[name] = hash;
  }
  return record;
}

WriteOutcome write_shipped_record(const fs::path& dir, const ShippedRecord& record) {
  std::ostringstream out;
  out << "# Shipped files as quillo laid them here; a file changed since is left alone.\n";
  for (const auto& [name, hash] : record) out << name << ' ' << std::hex << hash << '\n';
  const std::string path = (dir / SHIPPED_RECORD_NAME).string();
  return replace_file(path, out.str(), kept_permissions(path));
}
