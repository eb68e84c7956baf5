// The pick-list items of the saved-document list. The list ends at the first
// item without text, so a register line without a description (a blank line
// put in by hand) would hide every entry after it: such an entry is listed
// under a stand-in text instead.
#pragma once

#include <string_view>

#include "frame/register.h"

inline constexpr std::string_view NO_DESCRIPTION = "(no description)";

// Points items 0..count-1 at their descriptions (or the stand-in) and ends the list.
void list_register_items(Register& reg);
