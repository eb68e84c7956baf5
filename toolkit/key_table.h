// Key bindings as data: a dialog lists each key with the action it stands
// for and switches on the action, so a key is bound in one place only.
// Tables spell letters in upper case; a key is folded once, when it is looked
// up, so 'p' and 'P' are one key to every table.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <ranges>

#include "toolkit/keys.h"

template <typename Action>
struct KeyBinding {
  using action_type = Action;
  int key = key::NONE;
  Action action{};
  constexpr bool binds(int k) const { return key == k; }
};

// 'a'..'z' as 'A'..'Z'; every other key as it is.
constexpr int fold_letter(int k) { return k >= 'a' && k <= 'z' ? k - 'a' + 'A' : k; }

// The action the table binds to the key, or nullopt for a key it leaves
// alone. A table's rows say which keys they bind (binds).
template <typename Table>
constexpr auto action_for(const Table& table, int k)
    -> std::optional<typename std::ranges::range_value_t<Table>::action_type> {
  const int folded = fold_letter(k);
  for (const auto& binding : table) {
    if (binding.binds(folded)) return binding.action;
  }
  return std::nullopt;
}

// A dialog's own keys added to a shared table.
template <typename Binding, std::size_t N, std::size_t M>
constexpr std::array<Binding, N + M> joined(const std::array<Binding, N>& shared,
                                            const std::array<Binding, M>& own) {
  std::array<Binding, N + M> all{};
  for (std::size_t i = 0; i < N; ++i) all[i] = shared[i];
  for (std::size_t i = 0; i < M; ++i) all[N + i] = own[i];
  return all;
}

// The moves of a bar over a list or of a view over a text.
enum class ListMove { NEXT, PREVIOUS, FIRST, LAST, PAGE_FORWARD, PAGE_BACK };
using ListKey = KeyBinding<ListMove>;

// What every list and view shares: the arrows, Home and End, with Left and
// Right standing for Home and End.
inline constexpr std::array<ListKey, 6> LIST_MOVES{{
    {key::DOWN, ListMove::NEXT},
    {key::UP, ListMove::PREVIOUS},
    {key::HOME, ListMove::FIRST},
    {key::LEFT, ListMove::FIRST},
    {key::END, ListMove::LAST},
    {key::RIGHT, ListMove::LAST},
}};

// Lists of items (the pick list, the form's list) step with Space and
// Backspace too; views of a text leave those keys to typing.
inline constexpr auto ITEM_LIST_MOVES = joined(LIST_MOVES, std::array<ListKey, 2>{{
                                                               {key::SPACE, ListMove::NEXT},
                                                               {key::BACKSPACE, ListMove::PREVIOUS},
                                                           }});

// A pick list steps down with Tab as with Space; a form's list leaves Tab
// to the form.
inline constexpr auto PICK_LIST_MOVES =
    joined(ITEM_LIST_MOVES, std::array<ListKey, 1>{{{key::TAB, ListMove::NEXT}}});

// Views of a text (the viewer, the note pad) page with PgDn and PgUp.
inline constexpr auto VIEW_MOVES = joined(LIST_MOVES, std::array<ListKey, 2>{{
                                                          {key::PGDN, ListMove::PAGE_FORWARD},
                                                          {key::PGUP, ListMove::PAGE_BACK},
                                                      }});
