// A question the user answers Yes or No before something is lost or
// changed, in a box over whatever is on screen; the screen below comes back
// as it was when the box closes.
#pragma once

#include <string_view>

// True when the user chose Yes and pressed Enter; Escape answers No. The bar
// starts on Yes when yes_chosen is set, otherwise on No.
bool ask_yes_no_box(std::string_view question, bool yes_chosen);
