// The pick-list items of the saved-document list. The list ends at the first
// item without text, so a register line without a description (a blank line
// put in by hand) would hide every entry after it: such an entry is listed
// under a stand-in text instead.
#pragma once

#include <array>
#include <string_view>

#include "storage/register.h"
#include "toolkit/pick_list.h"

inline constexpr std::string_view NO_DESCRIPTION = "(no description)";

// Item i shows entry i's description; item count ends the list.
using RegisterItems = std::array<menu_item, REGISTER_ENTRIES + 1>;

// Points items 0..count-1 at their descriptions (or the stand-in) and ends the list.
void list_register_items(const Register& reg, RegisterItems& items);
