// Every path through a questionnaire walked by the interpreter, each one
// assembled from the package's template parts and held to the rules a
// sound document keeps.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/fault.h"
#include "engine/questionnaire_script.h"

struct WalkReport {
  std::map<Fault, std::string> faults;  // fault -> the first path that shows it
  std::set<std::pair<int, int>> taken;  // (question line, option)
  std::set<int> asked;                  // question lines
  std::set<int> parts;                  // every part some path adds
  int paths = 0;
};

// Walks every path, depth first, branches that take an option not yet taken
// before the others, so that the cap of 4096 paths can only drop
// combinations, never an option.
WalkReport walk_document(const Script& script);
