// The keys of rev_qlo's two lists, the saved documents and the deleted ones,
// and their legends.
#pragma once

#include <array>

#include "program_screen/dialog_keys.h"

// D opens the deleted documents while there are some; the list's bottom
// border says so.
inline constexpr std::array<ListBinding, 6> REGISTER_LIST_KEYS{{
    LIST_SCROLL,
    {{key::HOME, key::END}, ListCommand::MOVE, {"List top/bottom", "   Home End    "}},
    {{key::ENTER}, ListCommand::CHOOSE, {"Select document", "     Enter     "}},
    {{key::ESCAPE}, ListCommand::LEAVE, {"Main menu", " Escape  "}},
    {{'D'}, ListCommand::OTHER},
    LIST_UNSHOWN_MOVES,
}};
static_assert(binds_the_list_moves(REGISTER_LIST_KEYS));

inline constexpr std::array<ListBinding, 5> DELETED_LIST_KEYS{{
    LIST_SCROLL,
    {{key::HOME, key::END}, ListCommand::MOVE, {"List top/bottom", "   Home End    "}},
    {{key::ENTER}, ListCommand::CHOOSE, {"Restore document", "     Enter      "}},
    {{key::ESCAPE}, ListCommand::LEAVE, {"Document list", "   Escape    "}},
    LIST_UNSHOWN_MOVES,
}};
static_assert(binds_the_list_moves(DELETED_LIST_KEYS));

inline constexpr ListKeys REGISTER_LIST = bound_keys<REGISTER_LIST_KEYS>();
inline constexpr ListKeys DELETED_LIST = bound_keys<DELETED_LIST_KEYS>();
inline constexpr Legend LEGEND_REGISTER_LIST = REGISTER_LIST.legend();
inline constexpr Legend LEGEND_DELETED_LIST = DELETED_LIST.legend();
