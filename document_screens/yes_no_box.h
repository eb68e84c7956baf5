// A question the user answers Yes or No before something is lost or
// changed, in a box over whatever is on screen; the screen below comes back
// as it was when the box closes.
#pragma once

#include <string_view>

#include "toolkit/window.h"

// True when the user chose Yes and pressed Enter; Escape answers No. The bar
// starts on Yes when yes_chosen is set, otherwise on No.
bool ask_yes_no_box(std::string_view question, bool yes_chosen);

// The two radio buttons in a box window made from spec:
// Yes at yes_row, No two rows below, both at col; deletes the window.
bool run_yes_no_buttons(int win, const win_spec& spec, int yes_row, int col, bool yes_chosen);
