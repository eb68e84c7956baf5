// quillo_probe SCENARIO [ARGS...]: runs one toolkit scenario in the terminal.
#include <cstdio>
#include <span>
#include <string_view>

#include "tests/probe/scenarios.h"

// Returns 64 for a missing or unknown scenario name, otherwise whatever the scenario returns.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: quillo_probe SCENARIO [ARGS...]\n", stderr);
    return 64;
  }
  std::string_view name = argv[1];
  // The check on argc keeps this count from going negative; with no further arguments the span is
  // empty.
  std::span<char*> args(argv + 2, static_cast<std::size_t>(argc - 2));
  for (auto list : {screen_scenarios(), frame_scenarios(), input_scenarios()}) {
    for (const Scenario& s : list) {
      if (s.name == name) return s.run(args);
    }
  }
  std::fprintf(stderr, "quillo_probe: no scenario '%s'\n", argv[1]);
  return 64;
}
