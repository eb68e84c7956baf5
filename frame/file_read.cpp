/*
 * Reads a file in blocks of 4096 bytes into one string, closing it on every return; an empty file
 * gives an empty string, not nullopt.
 */
#include "frame/file_read.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>

std::optional<std::string> read_whole_file(const std::string& path) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!in) return std::nullopt;
  std::string all;
  std::array<char, 4096> buffer;
  std::size_t n = 0;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), in.get())) > 0) all.append(buffer.data(), n);
  if (std::ferror(in.get()) != 0) {
    // The C standard does not require fread to set errno, so a read error without a reason becomes
    // EIO.
    if (errno == 0) errno = EIO;
    return std::nullopt;
  }
  return all;
}
