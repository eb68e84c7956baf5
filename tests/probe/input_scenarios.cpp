#include "tests/probe/scenarios.h"

std::span<const Scenario> input_scenarios() { return {}; }
