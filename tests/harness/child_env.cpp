#include "tests/harness/child_env.h"

#include <algorithm>
#include <array>

namespace harness::detail {
namespace {

std::string_view name_of(std::string_view entry) { return entry.substr(0, entry.find('=')); }

// Inherited settings that would make a test depend on the shell it was run
// from: the locale, the terminal and its size, colour and Escape timing, and
// the package's own directory, whether the terminal's rep is trusted, and
// GNU screen's session (whose erase is not trusted with colour).
bool left_out(std::string_view name) {
  static constexpr std::array<std::string_view, 9> NAMES = {
      "LANG", "TERM", "COLUMNS", "LINES", "NO_COLOR", "ESCDELAY", "QUILLO", "QUILLO_REP", "STY"};
  return name.starts_with("LC_") || std::find(NAMES.begin(), NAMES.end(), name) != NAMES.end();
}

void set(std::vector<std::string>& environment, std::string_view entry) {
  const auto name = name_of(entry);
  std::erase_if(environment, [&](const std::string& e) { return name_of(e) == name; });
  environment.emplace_back(entry);
}

}  // namespace

std::vector<std::string> child_environment(const Options& options, const char* const* inherited) {
  std::vector<std::string> environment;
  for (auto p = inherited; p && *p; ++p)
    if (!left_out(name_of(*p))) environment.emplace_back(*p);
  environment.emplace_back("LANG=C.UTF-8");
  if (!options.term.empty()) environment.push_back("TERM=" + options.term);
  for (const auto& entry : options.env) set(environment, entry);
  for (const auto& name : options.unset_env)
    std::erase_if(environment, [&](const std::string& e) { return name_of(e) == name; });
  return environment;
}

std::string term_of(const std::vector<std::string>& environment) {
  for (const auto& entry : environment)
    if (name_of(entry) == "TERM") return entry.substr(5);
  return {};
}

}  // namespace harness::detail
