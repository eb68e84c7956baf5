// screen_bench: what toolkit and program actions cost on the terminal, in
// bytes written to it (and, where it helps, wall time), run in the harness's
// pseudo-terminal.
//
// Adding a case: in bench/screen/<area>_bench.cpp, define a bench::Case at
// namespace scope. Its function starts a program in a harness::Terminal
// (the probe is QUILLO_PROBE, the programs QUILLO_DOCMENU, QUILLO_PRE_QLO,
// QUILLO_REV_QLO, the package QUILLO_PACKAGE_DIR), brings it to the state
// before the action, calls reset_byte_count(), performs the action, waits
// for the screen to settle, and reports one figure per action measured:
//
//   const bench::Case one_cell("one_cell", [] {
//     harness::Options o;
//     o.argv = {QUILLO_PROBE, "one_cell"};
//     harness::Terminal t(o);
//     if (!t.wait_for_text("ready")) return bench::fail("one changed cell", "no start");
//     t.reset_byte_count();
//     t.send_key(harness::Key::enter);
//     t.wait_quiet();
//     bench::report("one changed cell refreshed", t.bytes_written(), {}, 16);
//   });
//
// A figure with a byte limit is checked against it: screen_bench exits 1 when
// any figure is over its limit or a case reports a failure.
//
// A case may also report the CPU time a step cost the program (cpu_ms
// before and after it) and, at its end, the program's peak resident memory
// (report_memory), which is set against the floor: a program that only
// starts and ends curses, with the same shared libraries.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

namespace harness {
class Terminal;
}

namespace bench {

using CaseFunction = void (*)();

// Registers a case under its name at start-up; the name selects it on the
// command line (screen_bench [CASE...]).
class Case {
 public:
  Case(std::string_view name, CaseFunction run);
};

// One measured figure of the running case.
void report(std::string_view figure, std::size_t bytes, std::optional<double> wall_ms = std::nullopt,
            std::optional<std::size_t> max_bytes = std::nullopt, std::optional<double> cpu_ms = std::nullopt);

// CPU time the program in the terminal has used so far, in milliseconds.
double cpu_ms(const harness::Terminal& t);

// One action measured: the bytes the terminal got and the CPU time the
// program spent from `act` until `shown` held (when given) and output
// stopped, as figure `figure` against max_bytes. False, with the failure
// `why` reported, when the screen never came to that.
bool measure(harness::Terminal& t, std::string_view figure, std::optional<std::size_t> max_bytes,
             const std::function<void()>& act, const std::function<bool()>& shown,
             std::string_view why);

// The peak resident memory of the program in the terminal and what holds
// it, for the memory table; the program still runs.
void report_memory(std::string_view program, const harness::Terminal& t);

// The case could not measure (the program did not reach the state, a wait
// timed out): shown in the table and counted as a failure.
void fail(std::string_view figure, std::string_view why);

// Wall time since construction, for the wall_ms of a figure.
class Stopwatch {
 public:
  double ms() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace bench
