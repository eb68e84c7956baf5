// screen_bench [--list] [CASE...]: runs the named cases (all when none are
// named) and prints one table row per figure.
#include "bench/screen/bench.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {
namespace {

struct Figure {
  std::string case_name;
  std::string figure;
  std::size_t bytes = 0;
  std::optional<double> wall_ms;
  std::optional<std::size_t> max_bytes;
  std::string failure;

  bool bad() const { return !failure.empty() || (max_bytes && bytes > *max_bytes); }
};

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

std::string running_case;

std::string limit_text(const Figure& f) { return f.max_bytes ? std::to_string(*f.max_bytes) : "-"; }

std::string time_text(const Figure& f) {
  if (!f.wall_ms) return "-";
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", *f.wall_ms);
  return buffer;
}

std::string verdict(const Figure& f) {
  if (!f.failure.empty()) return "FAILED: " + f.failure;
  return f.bad() ? "OVER" : "ok";
}

void print_table() {
  std::size_t width = 6;
  for (const auto& f : figures()) width = std::max(width, f.case_name.size() + 2 + f.figure.size());
  const int w = static_cast<int>(width);
  std::printf("%-*s %9s %7s %9s  %s\n", w, "figure", "bytes", "limit", "wall ms", "result");
  for (const auto& f : figures()) {
    const std::string name = f.case_name + ": " + f.figure;
    std::printf("%-*s %9zu %7s %9s  %s\n", w, name.c_str(), f.bytes, limit_text(f).c_str(), time_text(f).c_str(),
                verdict(f).c_str());
  }
}

// The cases to run, or an empty list after naming an unknown one.
std::vector<std::string> selection(int argc, char** argv, bool& unknown) {
  std::vector<std::string> names;
  for (int i = 1; i < argc; ++i) {
    if (!cases().contains(std::string_view(argv[i]))) {
      std::fprintf(stderr, "screen_bench: no case '%s' (--list shows them)\n", argv[i]);
      unknown = true;
    }
    names.emplace_back(argv[i]);
  }
  if (names.empty())
    for (const auto& [name, run] : cases()) names.push_back(name);
  return names;
}

}  // namespace

Case::Case(std::string_view name, CaseFunction run) { cases().emplace(name, run); }

void report(std::string_view figure, std::size_t bytes, std::optional<double> wall_ms,
            std::optional<std::size_t> max_bytes) {
  figures().push_back({running_case, std::string(figure), bytes, wall_ms, max_bytes, {}});
}

void fail(std::string_view figure, std::string_view why) {
  figures().push_back({running_case, std::string(figure), 0, std::nullopt, std::nullopt, std::string(why)});
}

}  // namespace bench

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--list") {
    for (const auto& [name, run] : bench::cases()) std::puts(name.c_str());
    return 0;
  }
  bool unknown = false;
  const auto names = bench::selection(argc, argv, unknown);
  if (unknown) return 2;
  for (const auto& name : names) {
    bench::running_case = name;
    bench::cases().find(name)->second();
  }
  bench::print_table();
  const bool bad = std::any_of(bench::figures().begin(), bench::figures().end(), [](const auto& f) { return f.bad(); });
  return bad ? 1 : 0;
}
