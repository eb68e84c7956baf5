// The keys of the save's two dialogs, both forms, and their legends: the
// description and, for an edit of a saved document, whether it replaces
// the one it came from.
#pragma once

#include <array>

#include "document_screens/yes_no_box.h"
#include "program_screen/dialog_keys.h"

inline constexpr std::array<FormKey, 5> DESCRIPTION_KEYS{{
    {{TYPED_KEYS}, FormCommand::form, {"Description", "  Keyboard "}},
    {{key::backspace}, FormCommand::form, {"Delete char", " Backspace "}},
    {{key::tab}, FormCommand::form, {"Continue/cancel", "      Tab      "}},
    {{key::enter}, FormCommand::form, {"Save ", "Enter"}},
    {{key::escape}, FormCommand::leave, {"Document menu", "   Escape    "}},
}};

inline constexpr auto REPLACE_CONFIRM_KEYS = two_button_keys(
    {{key::up, key::down}, FormCommand::form, {"Replace/keep both", "      ↑   ↓      "}});

inline constexpr Legend LEGEND_DESCRIPTION = legend_of<DESCRIPTION_KEYS>();
inline constexpr Legend LEGEND_REPLACE_CONFIRM = legend_of<REPLACE_CONFIRM_KEYS>();
