// The keys of the save's two dialogs, both forms, and their legends: the
// description and, for an edit of a saved document, whether it replaces
// the one it came from.
#pragma once

#include <array>

#include "document_screens/yes_no_box.h"
#include "program_screen/dialog_keys.h"

inline constexpr std::array<FormKey, 5> DESCRIPTION_KEYS{{
    {{TYPED_KEYS}, FormCommand::FORM, {"Description", "  Keyboard "}},
    {{key::BACKSPACE}, FormCommand::FORM, {"Delete char", " Backspace "}},
    {{key::TAB}, FormCommand::FORM, {"Continue/cancel", "      Tab      "}},
    {{key::ENTER}, FormCommand::FORM, {"Save ", "Enter"}},
    {{key::ESCAPE}, FormCommand::LEAVE, {"Document menu", "   Escape    "}},
}};

inline constexpr auto REPLACE_CONFIRM_KEYS = two_button_keys(
    {{key::UP, key::DOWN}, FormCommand::FORM, {"Replace/keep both", "      ↑   ↓      "}});

inline constexpr FormKeys DESCRIPTION = bound_keys<DESCRIPTION_KEYS>();
inline constexpr FormKeys REPLACE_CONFIRM = bound_keys<REPLACE_CONFIRM_KEYS>();
inline constexpr Legend LEGEND_DESCRIPTION = DESCRIPTION.legend();
inline constexpr Legend LEGEND_REPLACE_CONFIRM = REPLACE_CONFIRM.legend();
