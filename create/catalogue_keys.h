// The keys of pre_qlo's catalogue list and its legend.
#pragma once

#include <array>

#include "program_screen/dialog_keys.h"

// One table gives both the list's key bindings and its legend, so a key and its caption are
// changed together here.
inline constexpr std::array<ListBinding, 5> CATALOGUE_LIST_KEYS{{
    LIST_SCROLL,
    {{key::HOME, key::END}, ListCommand::MOVE, {"List top/bottom", "  Home   End   "}},
    {{key::ENTER}, ListCommand::CHOOSE, {"Select document", "     Enter     "}},
    {{key::ESCAPE}, ListCommand::LEAVE, {"Main menu", " Escape  "}},
    LIST_UNSHOWN_MOVES,
}};
// An edit to the table that fails this check stops the build.
static_assert(binds_the_list_moves(CATALOGUE_LIST_KEYS));

inline constexpr ListKeys CATALOGUE_LIST = bound_keys<CATALOGUE_LIST_KEYS>();
inline constexpr Legend LEGEND_CATALOGUE_LIST = CATALOGUE_LIST.legend();
