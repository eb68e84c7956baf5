// A fault found in a package file, reported as "file:line: message".
#pragma once

#include <compare>
#include <string>

struct Fault {
  std::string file;  // as the user names it: the package directory and the file name
  int line = 0;      // from 1; 0 for the file as a whole
  std::string message;

  auto operator<=>(const Fault&) const = default;
};

// "file:line: message", or "file: message" without a line.
std::string format_fault(const Fault& fault);
