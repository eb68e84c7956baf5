/*
 * Finds the bytes a key sends on a console whose keys differ from xterm's. The terminal name picks
 * a table and the table is searched for the key. A name of neither group, or a key its table
 * lacks, gives no value, and send_key then leaves the key to the emulator.
 */
#include "tests/harness/console_keys.h"

#include <array>
#include <utility>

namespace harness::detail {
namespace {

using Entry = std::pair<Key, std::string_view>;

// The Linux console, which the package's own PC names map on.
constexpr std::array<Entry, 8> LINUX_KEYS = {{
    {Key::HOME, "\x1b[1~"},
    {Key::END, "\x1b[4~"},
    {Key::F1, "\x1b[[A"},
    {Key::F2, "\x1b[[B"},
    {Key::F3, "\x1b[[C"},
    {Key::F4, "\x1b[[D"},
    {Key::F5, "\x1b[[E"},
    {Key::SHIFT_TAB, "\x1b\t"},
}};

constexpr std::array<Entry, 1> ANSI_KEYS = {{
    {Key::INS, "\x1b[L"},
}};

// An empty name counts as the Linux console, so a program started without TERM gets these keys.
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
  if (is_linux(term)) return find(LINUX_KEYS, key);
  if (is_ansi(term)) return find(ANSI_KEYS, key);
  return std::nullopt;
}

}  // namespace harness::detail
