// screen_bench [--list] [--bytes] [CASE...]: runs the named cases (all when
// none are named) and prints one table row per figure. --bytes judges the
// byte figures alone, which are the same on every machine (ctest runs it so);
// the memory figures depend on the machine's libraries and are left out.
#include "bench/screen/bench.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/screen/memory.h"
#include "tests/harness/terminal.h"

namespace bench {
namespace {

// One row of the table. A failure is kept as a row too, with zero bytes and no limit, so `failure`
// must be looked at before the numbers.
struct Figure {
  std::string case_name;
  std::string figure;
  std::size_t bytes = 0;
  std::optional<double> wall_ms;
  std::optional<std::size_t> max_bytes;
  std::string failure;
  std::optional<double> cpu_ms;

  // The limit itself is allowed: with a limit of 150, 150 bytes pass and 151 do not. A figure
  // without a limit is bad only through a failure.
  bool bad() const { return !failure.empty() || (max_bytes && bytes > *max_bytes); }
};

struct MemoryFigure {
  std::string program;
  Memory memory;
};

// A program is to stay within this share of the floor's peak.
constexpr double MEMORY_ALLOWANCE = 1.10;

// Function-local statics: cases register from other files' static
// initialisers, whose order against this file's is unspecified.
std::map<std::string, CaseFunction, std::less<>>& cases() {
  static std::map<std::string, CaseFunction, std::less<>> all;
  return all;
}

std::vector<Figure>& figures() {
  static std::vector<Figure> all;
  return all;
}

std::vector<MemoryFigure>& memory_figures() {
  static std::vector<MemoryFigure> all;
  return all;
}

// Set by main before each case runs; report and fail copy it into their rows, so a case need not
// pass its own name.
std::string running_case;

// The floor program's memory, measured as the programs are: in the
// harness's terminal, once it has drawn.
std::optional<Memory> floor_memory() {
  harness::Options o;
  o.argv = {QUILLO_CURSES_FLOOR};
  harness::Terminal t(o);
  if (!t.wait_for_text("ready") || !t.wait_quiet()) return std::nullopt;
  // Read while the program still waits for its key, since its /proc entry goes away once it has
  // ended; the space sent next lets it end.
  Memory m = process_memory(t.process_id());
  t.send_text(" ");
  t.wait_exit();
  return m;
}

std::string limit_text(const Figure& f) { return f.max_bytes ? std::to_string(*f.max_bytes) : "-"; }

std::string ms_text(std::optional<double> ms, const char* format = "%.1f") {
  if (!ms) return "-";
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, format, *ms);
  return buffer;
}

// The failure comes first because bad() holds for failures as well and would show them as OVER.
std::string verdict(const Figure& f) {
  if (!f.failure.empty()) return "FAILED: " + f.failure;
  return f.bad() ? "OVER" : "ok";
}

void print_table() {
  // Starts at the length of the heading "figure"; the 2 added for each row is the ": " between
  // case and figure.
  std::size_t width = 6;
  for (const auto& f : figures()) width = std::max(width, f.case_name.size() + 2 + f.figure.size());
  const int w = static_cast<int>(width);
  std::printf("%-*s %9s %7s %9s %8s  %s\n", w, "figure", "bytes", "limit", "wall ms", "cpu ms", "result");
  for (const auto& f : figures()) {
    const std::string name = f.case_name + ": " + f.figure;
    std::printf("%-*s %9zu %7s %9s %8s  %s\n", w, name.c_str(), f.bytes, limit_text(f).c_str(),
                ms_text(f.wall_ms).c_str(), ms_text(f.cpu_ms, "%.3f").c_str(), verdict(f).c_str());
  }
}

std::string holders_text(const Memory& m) {
  // The size stands first in the pair so that sorting goes by size; the reverse iterators put the
  // largest first, and only the first eight are printed.
  std::vector<std::pair<long, std::string>> by_size;
  for (const auto& [name, kib] : m.holders) by_size.emplace_back(kib, name);
  std::sort(by_size.rbegin(), by_size.rend());
  std::string out;
  for (std::size_t i = 0; i < by_size.size() && i < 8; ++i) {
    out += (i == 0 ? "" : ", ") + by_size[i].second + " " + std::to_string(by_size[i].first);
  }
  return out;
}

// False when a program is over the allowance or the floor could not be had.
bool print_memory_table() {
  // Without memory figures there is nothing to compare, so the floor program is not started.
  if (memory_figures().empty()) return true;
  const std::optional<Memory> floor = floor_memory();
  if (!floor) {
    std::printf("\nmemory: the floor program did not start\n");
    return false;
  }
  bool good = true;
  std::printf("\n%-10s %9s %9s %7s %9s %9s  %s\n", "program", "peak KiB", "floor", "ratio", "anon KiB", "shared",
              "resident KiB by holder, at the end");
  const auto row = [](const std::string& name, const Memory& m, long floor_kib, const char* verdict) {
    std::printf("%-10s %9ld %9ld %7.3f %9ld %9ld  %s  %s\n", name.c_str(), m.peak_kib, floor_kib,
                static_cast<double>(m.peak_kib) / static_cast<double>(floor_kib), m.anonymous_kib, m.shared_kib,
                holders_text(m).c_str(), verdict);
  };
  row("floor", *floor, floor->peak_kib, "");
  for (const auto& f : memory_figures()) {
    // With a floor of 4000 KiB the allowance ends at about 4400: a peak of 4300 is ok, one of 4500
    // is OVER.
    const bool over = static_cast<double>(f.memory.peak_kib) >
                      MEMORY_ALLOWANCE * static_cast<double>(floor->peak_kib);
    good = good && !over;
    row(f.program, f.memory, floor->peak_kib, over ? "OVER" : "ok");
  }
  return good;
}

// The cases to run, or an empty list after naming an unknown one.
std::vector<std::string> selection(int argc, char** argv, bool& unknown) {
  std::vector<std::string> names;
  for (int i = 1; i < argc; ++i) {
    if (!cases().contains(std::string_view(argv[i]))) {
      std::fprintf(stderr, "screen_bench: no case '%s' (--list shows them)\n", argv[i]);
      unknown = true;
    }
    // An unknown name is added too and the loop goes on, so that each unknown name gets its
    // message; the caller must test `unknown` before it looks up any name from the list.
    names.emplace_back(argv[i]);
  }
  if (names.empty())
    for (const auto& [name, run] : cases()) names.push_back(name);
  return names;
}

}  // namespace

// emplace keeps the first entry, so a second case under a name already taken would not run; names
// must be unique.
Case::Case(std::string_view name, CaseFunction run) { cases().emplace(name, run); }

void report(std::string_view figure, std::size_t bytes, std::optional<double> wall_ms,
            std::optional<std::size_t> max_bytes, std::optional<double> cpu) {
  figures().push_back({running_case, std::string(figure), bytes, wall_ms, max_bytes, {}, cpu});
}

double cpu_ms(const harness::Terminal& t) { return process_cpu_ms(t.process_id()); }

bool measure(harness::Terminal& t, std::string_view figure, std::optional<std::size_t> max_bytes,
             const std::function<void()>& act, const std::function<bool()>& shown,
             std::string_view why) {
  // Both starting points are taken before the action, so output and CPU time from bringing the
  // program to this state do not count.
  t.reset_byte_count();
  const double cpu = cpu_ms(t);
  act();
  // `shown` is waited for before quiet, because the terminal may still be quiet just after the key
  // is sent. An empty `shown` leaves quiet as the only condition.
  if ((shown && !shown()) || !t.wait_quiet()) {
    fail(figure, why);
    return false;
  }
  report(figure, t.bytes_written(), {}, max_bytes, cpu_ms(t) - cpu);
  return true;
}

void report_memory(std::string_view program, const harness::Terminal& t) {
  memory_figures().push_back({std::string(program), process_memory(t.process_id())});
}

void fail(std::string_view figure, std::string_view why) {
  figures().push_back({running_case, std::string(figure), 0, std::nullopt, std::nullopt, std::string(why), std::nullopt});
}

}  // namespace bench

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--list") {
    for (const auto& [name, run] : bench::cases()) std::puts(name.c_str());
    return 0;
  }
  // Recognised only as the first argument; the shift below then leaves case names alone from index
  // 1, where selection starts reading.
  const bool bytes_only = argc >= 2 && std::string_view(argv[1]) == "--bytes";
  if (bytes_only) {
    --argc;
    ++argv;
  }
  bool unknown = false;
  const auto names = bench::selection(argc, argv, unknown);
  // Must come before the loop, which calls the result of find without checking it.
  if (unknown) return 2;
  for (const auto& name : names) {
    bench::running_case = name;
    bench::cases().find(name)->second();
  }
  bench::print_table();
  // With --bytes the right side is not evaluated, so neither the floor program nor the memory
  // table can affect the exit code.
  const bool memory_good = bytes_only || bench::print_memory_table();
  const bool bad = std::any_of(bench::figures().begin(), bench::figures().end(), [](const auto& f) { return f.bad(); });
  return bad || !memory_good ? 1 : 0;
}
