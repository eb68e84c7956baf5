// Runs the quillo program as a script would: standard input from /dev/null,
// standard output and error into files, TERM taken out of the environment.
#pragma once

#include <string>
#include <vector>

struct QuilloRun {
  int exit_code = -1;  // -1: did not exit normally
  std::string out;
  std::string err;
};

// env: "NAME=value" entries added to the test's environment (less TERM);
// "NAME" alone takes NAME out.
QuilloRun run_quillo(const std::vector<std::string>& args,
                     const std::vector<std::string>& env = {});

// A copy of the shipped package in a fresh directory.
std::string copy_package(const std::string& to);
