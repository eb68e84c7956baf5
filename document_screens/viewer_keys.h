// The keys of the document viewers, each beside the legend cell that names
// it; the viewers' legends are built from these tables and their keys are
// looked up in them, so a key and its legend cannot drift apart. A key with
// an empty cell works without being shown. The moves are carried out by the
// shared view moves (toolkit/key_table.h), which the tables bind in full.
#pragma once

#include <array>
#include <string_view>

#include "program_screen/bound_keys.h"
#include "program_screen/key_bindings.h"

enum class ViewerCommand {
  MOVE,
  PRINT,
  SAVE,
  NOTE_PAD,
  DELETE_DOCUMENT,
  EDIT,
  WHY,
  BACK,
  TO_MENU,
  TO_DOS
};

using ViewerKey = Binding<ViewerCommand>;
using ViewerKeys = BoundKeys<ViewerKey>;

// The moves of a document view, before its commands on the legend.
inline constexpr std::array<ViewerKey, 4> VIEW_MOVE_KEYS{{
    {{key::UP, key::DOWN}, ViewerCommand::MOVE, {"Scroll up/down", "    ↑   ↓     "}},
    {{key::PGUP, key::PGDN}, ViewerCommand::MOVE, {"Page up/down", " Pgup  Pgdn "}},
    {{key::HOME, key::END}, ViewerCommand::MOVE, {"Top/bottom", " Home  End"}},
    {{key::LEFT, key::RIGHT}, ViewerCommand::MOVE},
}};

// The hint on the bottom border of a document that E can edit: the legends
// have no room for another cell.
inline constexpr std::string_view EDIT_HINT = " E: Edit the answers ";
// Beside it, the key that tells where the line at the top of the view came
// from: its template part and the question and answer that brought it.
inline constexpr std::string_view WHY_HINT = " W: Why this line ";

// The commands of both viewers of a document after their own first two
// (pre_qlo's P and S, rev_qlo's P and Alt-D).
inline constexpr std::array<ViewerKey, 7> DOCUMENT_COMMON_KEYS{{
    {{'E'}, ViewerCommand::EDIT},
    {{'W'}, ViewerCommand::WHY},
    {{key::F2}, ViewerCommand::NOTE_PAD, {"Note pad", "   F2   "}},
    {{'N'}, ViewerCommand::NOTE_PAD},
    {{key::ESCAPE}, ViewerCommand::BACK, {"Document menu", "   Escape    "}},
    {{'M'}, ViewerCommand::TO_MENU},
    {{'X'}, ViewerCommand::TO_DOS},
}};

// A viewer of a document: the moves, its own two commands, the common ones.
constexpr auto document_viewer_keys(const std::array<ViewerKey, 2>& own) {
  return joined(joined(VIEW_MOVE_KEYS, own), DOCUMENT_COMMON_KEYS);
}

// pre_qlo's viewer of an assembled document.
inline constexpr auto DOCUMENT_VIEW_KEYS = document_viewer_keys({{
    {{'P'}, ViewerCommand::PRINT, {"Print", "  P  "}},
    {{'S'}, ViewerCommand::SAVE, {"Save", " S  "}},
}});

// pre_qlo's viewer of the information text names only the line and end
// moves; S leaves it as Escape does.
inline constexpr std::array<ViewerKey, 9> INFO_VIEW_KEYS{{
    {{key::UP, key::DOWN}, ViewerCommand::MOVE, {"Scroll up/down", "    ↑   ↓     "}},
    {{key::HOME, key::END}, ViewerCommand::MOVE, {"List top/bottom", "  Home   End   "}},
    {{key::PGUP, key::PGDN, key::LEFT, key::RIGHT}, ViewerCommand::MOVE},
    {{key::ESCAPE}, ViewerCommand::BACK, {"Document menu", "   Escape    "}},
    {{'S'}, ViewerCommand::BACK},
    {{key::F2}, ViewerCommand::NOTE_PAD},
    {{'N'}, ViewerCommand::NOTE_PAD},
    {{'M'}, ViewerCommand::TO_MENU},
    {{'X'}, ViewerCommand::TO_DOS},
}};

static_assert(binds_exactly(DOCUMENT_VIEW_KEYS, ViewerCommand::MOVE, VIEW_MOVES));
static_assert(hint_names_key(EDIT_HINT, key_of(DOCUMENT_VIEW_KEYS, ViewerCommand::EDIT)));
static_assert(hint_names_key(WHY_HINT, key_of(DOCUMENT_VIEW_KEYS, ViewerCommand::WHY)));
static_assert(binds_exactly(INFO_VIEW_KEYS, ViewerCommand::MOVE, VIEW_MOVES));

inline constexpr ViewerKeys DOCUMENT_VIEW = bound_keys<DOCUMENT_VIEW_KEYS>();
inline constexpr ViewerKeys INFO_VIEW = bound_keys<INFO_VIEW_KEYS>();
inline constexpr Legend LEGEND_DOCUMENT_VIEW = DOCUMENT_VIEW.legend();
inline constexpr Legend LEGEND_INFO_VIEW = INFO_VIEW.legend();
