// A question the user answers Yes or No before something is lost or
// changed, in a box over whatever is on screen; the screen below comes back
// as it was when the box closes.
#pragma once

#include <optional>
#include <string_view>

#include "program_screen/dialog_keys.h"
#include "toolkit/form_window.h"

// The keys of every box of two buttons after the arrows that choose between
// them: Enter answers, Escape leaves without an answer (No where the box
// asks yes or no).
inline constexpr std::array<FormKey, 2> BOX_BUTTON_KEYS{{
    {{key::ENTER}, FormCommand::FORM, {"Process", " Enter "}},
    {{key::ESCAPE}, FormCommand::LEAVE, {"Document", " Escape "}},
}};
// A box's table: the arrows' cell, then the buttons' keys.
constexpr auto two_button_keys(const FormKey& arrows) {
  return joined(std::array<FormKey, 1>{arrows}, BOX_BUTTON_KEYS);
}

// True when the user chose Yes and pressed Enter; Escape answers No. The bar
// starts on Yes when yes_chosen is set, otherwise on No. A question of a
// few lines is split at its '\n's, the box growing to hold them. The box
// asks about the dialog beneath it, whose legend stays on the bar.
bool ask_yes_no_box(std::string_view question, bool yes_chosen);

// The two radio buttons as the form of box, with the legend of its keys:
// Yes at yes_row, No two rows below, both at col.
bool run_yes_no_buttons(FormWindow& box, const FormKeys& keys, int yes_row, int col,
                        bool yes_chosen);

// The same with other labels, first over second: true for the first chosen
// with Enter, false for the second, nullopt for Escape.
std::optional<bool> run_two_buttons(FormWindow& box, const FormKeys& keys, int first_row, int col,
                                    const char* first, const char* second, bool first_chosen);
