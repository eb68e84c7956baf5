// Named toolkit scenarios for the end-to-end tests. Each scenario opens the
// screen itself, runs, closes the screen and returns the exit code.
#pragma once

#include <span>
#include <string_view>

struct Scenario {
  std::string_view name;
  int (*run)(std::span<char*> args);  // the arguments after the name
};

// Windows, output, frames, titles, animation, legends (screen_scenarios.cpp).
std::span<const Scenario> screen_scenarios();
// The title band and the legends (frame_scenarios.cpp).
std::span<const Scenario> frame_scenarios();
// Keys, the line editor, pick lists and forms (input_scenarios.cpp).
std::span<const Scenario> input_scenarios();
