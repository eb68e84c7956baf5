// The fuzzers' scratch files: one temporary directory per process, removed
// at exit, into which each input is written so readers take it as a file.
#pragma once

#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "storage/test_dir.h"

// The directory with a trailing '/'.
inline const char* fuzz_dir() { return process_scratch_dir("quillo-fuzz"); }

inline std::string fuzz_file(std::string_view name, std::string_view bytes) {
  const std::string path = std::string(fuzz_dir()) + std::string(name);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  return path;
}

// A broken invariant is a crash, so that libFuzzer keeps the input.
inline void fuzz_check(bool holds) {
  if (!holds) std::abort();
}
