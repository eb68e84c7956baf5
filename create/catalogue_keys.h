// The keys of pre_qlo's catalogue list and its legend.
#pragma once

#include <array>

#include "program_screen/dialog_keys.h"

inline constexpr std::array<ListBinding, 5> CATALOGUE_LIST_KEYS{{
    LIST_SCROLL,
    {{key::home, key::end}, ListCommand::move, {"List top/bottom", "  Home   End   "}},
    {{key::enter}, ListCommand::choose, {"Select document", "     Enter     "}},
    {{key::escape}, ListCommand::leave, {"Main menu", " Escape  "}},
    LIST_UNSHOWN_MOVES,
}};
static_assert(binds_the_list_moves(CATALOGUE_LIST_KEYS));

inline constexpr Legend LEGEND_CATALOGUE_LIST = legend_of<CATALOGUE_LIST_KEYS>();
