#include "tests/harness/console_keys.h"

#include <array>
#include <utility>

namespace harness::detail {
namespace {

using Entry = std::pair<Key, std::string_view>;

// The Linux console, which the package's own PC names map on.
constexpr std::array<Entry, 8> linux_keys = {{
    {Key::home, "\x1b[1~"},
    {Key::end, "\x1b[4~"},
    {Key::f1, "\x1b[[A"},
    {Key::f2, "\x1b[[B"},
    {Key::f3, "\x1b[[C"},
    {Key::f4, "\x1b[[D"},
    {Key::f5, "\x1b[[E"},
    {Key::shift_tab, "\x1b\t"},
}};

constexpr std::array<Entry, 1> ansi_keys = {{
    {Key::ins, "\x1b[L"},
}};

bool is_linux(std::string_view term) {
  return term.empty() || term == "linux" || term == "ibm-pc" || term == "ega-pc" || term == "bios-pc";
}

bool is_ansi(std::string_view term) { return term == "ansi" || term == "ansi-pc" || term == "c_ansi-pc"; }

template <std::size_t N>
std::optional<std::string_view> find(const std::array<Entry, N>& table, Key key) {
  for (const auto& [k, bytes] : table)
    if (k == key) return bytes;
  return std::nullopt;
}

}  // namespace

std::optional<std::string_view> console_key(std::string_view term, Key key) {
  if (is_linux(term)) return find(linux_keys, key);
  if (is_ansi(term)) return find(ansi_keys, key);
  return std::nullopt;
}

}  // namespace harness::detail
