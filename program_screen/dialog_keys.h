// The commands of the dialogs the toolkit runs, for their binding tables:
// a form carries out its field keys itself and is left by its exit key; a
// pick list moves its bar, chooses with Enter, is left by its exit key or
// its other key, and moves to an item by the item's letter.
#pragma once

#include <cstdint>

#include "program_screen/bound_keys.h"
#include "program_screen/key_bindings.h"
#include "toolkit/form_window.h"
#include "toolkit/key_table.h"
#include "toolkit/list_window.h"
#include "toolkit/pick_list.h"

enum class FormCommand { FORM, LEAVE };
using FormKey = Binding<FormCommand>;
using FormKeys = BoundKeys<FormKey>;

enum class ListCommand { MOVE, CHOOSE, LEAVE, OTHER, LETTER };
using ListBinding = Binding<ListCommand>;
using ListKeys = BoundKeys<ListBinding>;

// The rows every list of the programs begins and ends with: the arrows on
// the legend, and the pick list's other moves, which no legend names.
inline constexpr ListBinding LIST_SCROLL{
    {key::UP, key::DOWN}, ListCommand::MOVE, {"Scroll up/down", "    ↑   ↓     "}};
inline constexpr ListBinding LIST_UNSHOWN_MOVES{
    {key::LEFT, key::RIGHT, key::SPACE, key::BACKSPACE, key::TAB}, ListCommand::MOVE};

// A list's table binds every move of the pick list, no other key, to move.
template <typename Table>
constexpr bool binds_the_list_moves(const Table& table) {
  return binds_exactly(table, ListCommand::MOVE, PICK_LIST_MOVES);
}

// The keys that leave a pick list, as its table binds them: its exit key,
// and its other key (0 for none).
template <typename Table>
void bind_list_exits(menu_spec& list, const Table& table) {
  list.exit_key = static_cast<std::int16_t>(key_of(table, ListCommand::LEAVE));
  const int other = key_of(table, ListCommand::OTHER);
  list.other_key = static_cast<std::int16_t>(other == key::NONE ? key::NO_OTHER_KEY : other);
}

// One run of a dialog, with the legend of its keys put on the bar first.
inline int run_list(int handle, const ListKeys& keys, int* choice) {
  keys.show_legend();
  return menu_run(handle, choice);
}
inline int run_list(const ListWindow& box, const ListKeys& keys, int* choice) {
  keys.show_legend();
  return box.run(choice);
}
inline int run_form(const FormWindow& box, const FormKeys& keys) {
  keys.show_legend();
  return box.run();
}
