#include "tests/probe/scenarios.h"

std::span<const Scenario> screen_scenarios() { return {}; }
