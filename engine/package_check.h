// The authoring check of a package: every file read as the programs read
// it, every questionnaire linted and walked through every branch.
#pragma once

#include <string>
#include <vector>

#include "engine/fault.h"

struct CheckedFault {
  Fault fault;
  std::string path;  // the decisions of the first path that shows it; may be empty
};

struct PackageReport {
  int kinds = 0;
  int paths = 0;
  std::vector<CheckedFault> faults;  // each once, by file and line
};

// dir is empty or ends in '/'.
PackageReport check_package(const std::string& dir);
