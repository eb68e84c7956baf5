#include "tests/probe/scenarios.h"

std::span<const Scenario> frame_scenarios() { return {}; }
