// The fuzzers' scratch files: one temporary directory per process, removed
// at exit, into which each input is written so readers take it as a file.
#pragma once

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

// The path lives in a plain array: the clean-up at exit runs after the
// static strings are gone.
inline const char* fuzz_dir() {
  static std::array<char, 4096> dir{};
  if (dir[0] == '\0') {
    const std::string pattern = (std::filesystem::temp_directory_path() / "quillo-fuzz-XXXXXX").string();
    if (pattern.size() + 2 > dir.size()) std::abort();
    pattern.copy(dir.data(), pattern.size());
    if (::mkdtemp(dir.data()) == nullptr) std::abort();
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(dir.data(), ignored);
    });
    dir[pattern.size()] = '/';
  }
  return dir.data();
}

inline std::string fuzz_file(std::string_view name, std::string_view bytes) {
  const std::string path = std::string(fuzz_dir()) + std::string(name);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  return path;
}

// A broken invariant is a crash, so that libFuzzer keeps the input.
inline void fuzz_check(bool holds) {
  if (!holds) std::abort();
}
