// A dialog's keys as one table: each binding ties the keys that give one of
// the dialog's commands to the legend cell that names them, and the legend
// is built from the table at compile time. The dialog looks its keys up in
// the same table (action_for, toolkit/key_table.h), so a key cannot be taken
// without its table row nor named on the legend without being bound: a cell
// whose keys row does not name exactly the keys it stands for fails to
// compile. A binding with no cell works without being shown; one marked
// named_before shares the cell of the binding before it ("Tab  Escape").
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "program_screen/legends.h"
#include "program_screen/pc_text.h"
#include "toolkit/key_table.h"
#include "toolkit/keys.h"

// One column of a legend: what an action does and, under it, its keys, the
// two of one width. Written with the screen's glyphs ('↑', '↓').
struct LegendCell {
  std::string_view action;
  std::string_view keys;
};

// The printable keys a text field types with: no key value of its own, named
// "Keyboard" on a legend.
inline constexpr int TYPED_KEYS = -2;

inline constexpr std::size_t MOST_KEYS_PER_BINDING = 5;

namespace key_bindings_detail {
// Not constexpr on purpose: reaching it makes the table fail to compile.
inline void more_keys_than_a_binding_holds() {}
}  // namespace key_bindings_detail

class KeySet {
 public:
  constexpr KeySet() = default;
  constexpr KeySet(std::initializer_list<int> keys)
      : size_(std::min(keys.size(), MOST_KEYS_PER_BINDING)) {
    if (keys.size() > MOST_KEYS_PER_BINDING) key_bindings_detail::more_keys_than_a_binding_holds();
    std::copy_n(keys.begin(), size_, keys_.begin());
  }
  constexpr const int* begin() const { return keys_.data(); }
  constexpr const int* end() const { return keys_.data() + size_; }
  constexpr bool has(int k) const { return std::find(begin(), end(), k) != end(); }

 private:
  std::array<int, MOST_KEYS_PER_BINDING> keys_{};
  std::size_t size_ = 0;
};

template <typename Command>
struct Binding {
  using action_type = Command;
  KeySet keys;
  Command action{};
  LegendCell cell{};
  bool named_before = false;
  constexpr bool binds(int k) const { return keys.has(k); }
};

// The first key bound to the command, or key::none.
template <typename Table, typename Command>
constexpr int key_of(const Table& table, Command command) {
  for (const auto& binding : table) {
    if (binding.action == command && binding.keys.begin() != binding.keys.end())
      return *binding.keys.begin();
  }
  return key::NONE;
}

// Every key bound to the command is one of the moves, and every move is
// bound to it: for a dialog whose moves another table carries out.
template <typename Table, typename Command, typename Moves>
constexpr bool binds_exactly(const Table& table, Command command, const Moves& moves) {
  std::size_t bound = 0;
  for (const auto& binding : table) {
    if (binding.action != command) continue;
    for (int k : binding.keys) {
      if (!action_for(moves, k)) return false;
      ++bound;
    }
  }
  return bound == moves.size();
}

struct KeyName {
  int key;
  std::string_view name;
};

inline constexpr std::array<KeyName, 12> KEY_NAMES{{
    {TYPED_KEYS, "Keyboard"},
    {key::UP, "↑"},
    {key::DOWN, "↓"},
    {key::HOME, "Home"},
    {key::END, "End"},
    {key::PGUP, "PgUp"},
    {key::PGDN, "PgDn"},
    {key::ENTER, "Enter"},
    {key::ESCAPE, "Escape"},
    {key::TAB, "Tab"},
    {key::BACKSPACE, "Backspace"},
    {key::ALT_D, "Alt d"},
}};

// How a legend names a key (letters in either case); empty for a key that
// no legend names.
constexpr std::string_view key_legend_name(int k) {
  constexpr std::string_view LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  constexpr std::array<std::string_view, 10> FUNCTION_KEYS{"F1", "F2", "F3", "F4", "F5",
                                                           "F6", "F7", "F8", "F9", "F10"};
  if (k >= 'A' && k <= 'Z') return LETTERS.substr(static_cast<std::size_t>(k - 'A'), 1);
  if (k >= key::F1 && k <= key::F10) return FUNCTION_KEYS[static_cast<std::size_t>(k - key::F1)];
  for (const KeyName& named : KEY_NAMES) {
    if (named.key == k) return named.name;
  }
  return {};
}

// A hint on a window's border (" E: Edit the answers ") begins with the
// name of the key it offers.
constexpr bool hint_names_key(std::string_view hint, int k) {
  const std::string_view name = key_legend_name(k);
  return !name.empty() && hint.starts_with(' ') && hint.substr(1).starts_with(name) &&
         hint.substr(1 + name.size()).starts_with(':');
}

namespace key_bindings_detail {

// Not constexpr on purpose: reaching one makes the legend fail to compile.
inline void cell_does_not_name_its_keys() {}
inline void cell_rows_of_different_widths() {}
inline void named_before_without_a_cell() {}
inline void key_bound_twice() {}
inline void letter_in_lower_case() {}

constexpr bool same_ignoring_case(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return fold_letter(x) == fold_letter(y); });
}

// Steps over the blanks at `at` and the key's name after them, which must
// end at a blank or the end of the text.
consteval void expect_name(std::string_view text, std::size_t& at, int k) {
  while (at < text.size() && text[at] == ' ') ++at;
  const std::string_view name = key_legend_name(k);
  if (name.empty() || !same_ignoring_case(text.substr(at, name.size()), name))
    cell_does_not_name_its_keys();
  at += name.size();
  if (at < text.size() && text[at] != ' ') cell_does_not_name_its_keys();
}

// The keys row of binding i's cell names, in order, its keys and those of
// the bindings after it that are named in it, and nothing else.
template <typename Table>
consteval void check_names(const Table& table, std::size_t i) {
  const std::string_view text = table[i].cell.keys;
  std::size_t at = 0;
  for (std::size_t j = i; j < table.size() && (j == i || table[j].named_before); ++j) {
    for (int k : table[j].keys) expect_name(text, at, k);
  }
  if (text.find_first_not_of(' ', at) != std::string_view::npos) cell_does_not_name_its_keys();
}

// A second binding of a key is never reached, so its command would silently
// do nothing; lookups fold letters to upper case, so tables spell them so.
template <typename Table>
consteval void check_keys(const Table& table, std::size_t i) {
  for (int k : table[i].keys) {
    if (fold_letter(k) != k) letter_in_lower_case();
    for (std::size_t j = 0; j < i; ++j) {
      if (table[j].binds(k)) key_bound_twice();
    }
  }
}

}  // namespace key_bindings_detail

// Every key bound once, and each shown cell names exactly its keys.
template <typename Table>
consteval bool cells_name_their_keys(const Table& table) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    key_bindings_detail::check_keys(table, i);
    if (table[i].named_before &&
        (i == 0 || (table[i - 1].cell.action.empty() && !table[i - 1].named_before)))
      key_bindings_detail::named_before_without_a_cell();
    if (!table[i].cell.action.empty()) key_bindings_detail::check_names(table, i);
  }
  return true;
}

namespace key_bindings_detail {

struct LegendRows {
  PcText actions;
  PcText keys;
};

template <typename Table>
consteval LegendRows legend_rows(const Table& table) {
  LegendRows rows;
  append_pc(rows.actions, "│");
  append_pc(rows.keys, "│");
  cells_name_their_keys(table);
  for (std::size_t i = 0; i < table.size(); ++i) {
    const LegendCell& cell = table[i].cell;
    if (cell.action.empty()) continue;
    append_pc(rows.actions, cell.action);
    append_pc(rows.keys, cell.keys);
    if (rows.actions.size != rows.keys.size) cell_rows_of_different_widths();
    append_pc(rows.actions, "│");
    append_pc(rows.keys, "│");
  }
  return rows;
}

template <const auto& Table>
inline constexpr LegendRows LEGEND_ROWS = legend_rows(Table);

}  // namespace key_bindings_detail

// The legend of a binding table: a "│" and then each shown cell closed by one.
template <const auto& Table>
constexpr Legend legend_of() {
  const auto& rows = key_bindings_detail::LEGEND_ROWS<Table>;
  return Legend{rows.actions.view(), rows.keys.view()};
}

// The table with the command's keys kept but no longer shown: for a dialog
// that offers one command fewer and still takes (and refuses) its key.
template <typename Binding, std::size_t N>
constexpr std::array<Binding, N> with_cell_hidden(std::array<Binding, N> table,
                                                  typename Binding::action_type command) {
  for (Binding& binding : table) {
    if (binding.action == command) binding.cell = {};
  }
  return table;
}
