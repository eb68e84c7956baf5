// The keys of the printer question, a yes/no box, and its legend.
#pragma once

#include <array>

#include "document_screens/yes_no_box.h"
#include "program_screen/dialog_keys.h"

inline constexpr auto PRINT_CONFIRM_KEYS =
    two_button_keys({{key::UP, key::DOWN}, FormCommand::FORM, {"Select Yes/No", "    ↑   ↓    "}});

inline constexpr FormKeys PRINT_CONFIRM = bound_keys<PRINT_CONFIRM_KEYS>();
inline constexpr Legend LEGEND_PRINT_CONFIRM = PRINT_CONFIRM.legend();
