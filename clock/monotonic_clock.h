// The steady clock the programs time their waits with (terminal replies,
// register locks, the printer). It reads the kernel's monotonic clock
// itself rather than through std::chrono::steady_clock::now(): that one
// function is all the programs would use of a 64 KiB stretch of the shared
// C++ library's code, which the kernel then maps into every one of them.
#pragma once

#include <time.h>

#include <chrono>

struct MonotonicClock {
  using duration = std::chrono::nanoseconds;
  using rep = duration::rep;
  using period = duration::period;
  using time_point = std::chrono::time_point<MonotonicClock>;
  static constexpr bool is_steady = true;

  static time_point now() noexcept {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return time_point(std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec));
  }
};
