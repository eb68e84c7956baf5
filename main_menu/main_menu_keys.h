// The keys of docmenu's main menu, a pick list, and its legend: a letter
// moves the bar to its item, Enter starts it.
#pragma once

#include <array>

#include "program_screen/dialog_keys.h"

inline constexpr std::array<ListBinding, 6> MAIN_MENU_KEYS{{
    LIST_SCROLL,
    {{key::HOME, key::END}, ListCommand::MOVE, {"List top/bottom", "   Home End    "}},
    {{'H', 'C', 'W', 'S', 'X'}, ListCommand::LETTER, {"Select by letter", "   H C W S X    "}},
    {{key::ENTER}, ListCommand::CHOOSE, {"Process selection", "      Enter      "}},
    {{key::ESCAPE}, ListCommand::LEAVE, {"Exit to DOS", "  Escape   "}},
    LIST_UNSHOWN_MOVES,
}};
static_assert(binds_the_list_moves(MAIN_MENU_KEYS));

inline constexpr ListKeys MAIN_MENU = bound_keys<MAIN_MENU_KEYS>();
inline constexpr Legend LEGEND_MAIN_MENU = MAIN_MENU.legend();
