// rev_qlo's viewer of a saved document: its keys and their legend cells.
#pragma once

#include <array>

#include "document_screens/viewer_keys.h"

// E edits a document saved with its answers and W tells where its top line
// came from; both are named on the bottom border.
inline constexpr auto SAVED_VIEW_KEYS = document_viewer_keys({{
    {{'P'}, ViewerCommand::PRINT, {"Print", "  P  "}},
    {{key::ALT_D}, ViewerCommand::DELETE_DOCUMENT, {"Delete", " Alt d"}},
}});

// The first entry of the register (the information text) cannot be deleted:
// Alt-D is not offered, and the deletion refuses it; E and W find no
// answers there.
inline constexpr auto SAVED_VIEW_FIRST_KEYS =
    with_cell_hidden(SAVED_VIEW_KEYS, ViewerCommand::DELETE_DOCUMENT);

static_assert(binds_exactly(SAVED_VIEW_KEYS, ViewerCommand::MOVE, VIEW_MOVES));
static_assert(hint_names_key(EDIT_HINT, key_of(SAVED_VIEW_KEYS, ViewerCommand::EDIT)));
static_assert(hint_names_key(WHY_HINT, key_of(SAVED_VIEW_KEYS, ViewerCommand::WHY)));

inline constexpr ViewerKeys SAVED_VIEW = bound_keys<SAVED_VIEW_KEYS>();
inline constexpr ViewerKeys SAVED_VIEW_FIRST = bound_keys<SAVED_VIEW_FIRST_KEYS>();
inline constexpr Legend LEGEND_SAVED_VIEW = SAVED_VIEW.legend();
inline constexpr Legend LEGEND_SAVED_VIEW_FIRST = SAVED_VIEW_FIRST.legend();
