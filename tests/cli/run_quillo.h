// Runs the quillo program as a script would: standard input from a file,
// standard output and error into files, TERM taken out of the environment.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct QuilloRun {
  int exit_code = -1;  // -1: did not exit normally
  std::string out;
  std::string err;
};

// env: "NAME=value" entries added to the test's environment (less TERM);
// "NAME" alone takes NAME out. input: the file standard input reads.
QuilloRun run_quillo(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
                     const std::string& input = "/dev/null");

// A copy of the shipped package in a fresh directory.
std::string copy_package(const std::string& to);

// All the bytes of a file; empty when it cannot be read.
std::string read_file(const std::string& path);

// The text without its CRs: a document file's lines as UTF-8 text has them
// (for ASCII documents).
std::string without_cr(const std::string& doc);
