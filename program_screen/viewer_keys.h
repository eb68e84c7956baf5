// The single-key commands of the document viewers, each key beside the
// legend cell that names it; the viewers' legends are built from these
// tables (legends.cpp), so a key and its legend cannot drift apart. A key
// with an empty cell works without being shown. The moves are the shared
// view moves (toolkit/key_table.h), named by the cells in VIEW_MOVE_CELLS.
#pragma once

#include <array>
#include <string_view>

#include "toolkit/key_table.h"

// One column of a legend: what an action does and, under it, its keys, the
// two of one width. Written with the screen's glyphs ('↑', '↓').
struct LegendCell {
  std::string_view action;
  std::string_view keys;
};

enum class ViewerCommand {
  print,
  save,
  note_pad,
  delete_document,
  edit,
  why,
  back,
  to_menu,
  to_dos
};

struct ViewerKey {
  using action_type = ViewerCommand;
  int key = key::none;
  ViewerCommand action{};
  LegendCell cell{};
};

// The moves of a document view, before its commands on the legend.
inline constexpr std::array<LegendCell, 3> VIEW_MOVE_CELLS{{
    {"Scroll up/down", "    ↑   ↓     "},
    {"Page up/down", " Pgup  Pgdn "},
    {"Top/bottom", " Home  End"},
}};
// The information text's view names only the line and end moves.
inline constexpr std::array<LegendCell, 2> INFO_MOVE_CELLS{{
    {"Scroll up/down", "    ↑   ↓     "},
    {"List top/bottom", "  Home   End   "},
}};

// The hint on the bottom border of a document that E can edit: the legends
// have no room for another cell.
inline constexpr std::string_view EDIT_HINT = " E: Edit the answers ";
// Beside it, the key that tells where the line at the top of the view came
// from: its template part and the question and answer that brought it.
inline constexpr std::string_view WHY_HINT = " W: Why this line ";

// pre_qlo's viewer of an assembled document.
inline constexpr std::array<ViewerKey, 9> DOCUMENT_VIEW_KEYS{{
    {'P', ViewerCommand::print, {"Print", "  P  "}},
    {'S', ViewerCommand::save, {"Save", " S  "}},
    {'E', ViewerCommand::edit},
    {'W', ViewerCommand::why},
    {key::f2, ViewerCommand::note_pad, {"Note pad", "   F2   "}},
    {'N', ViewerCommand::note_pad},
    {key::escape, ViewerCommand::back, {"Document menu", "   Escape    "}},
    {'M', ViewerCommand::to_menu},
    {'X', ViewerCommand::to_dos},
}};

// pre_qlo's viewer of the information text; S leaves it as Escape does.
inline constexpr std::array<ViewerKey, 6> INFO_VIEW_KEYS{{
    {key::escape, ViewerCommand::back, {"Document menu", "   Escape    "}},
    {'S', ViewerCommand::back},
    {key::f2, ViewerCommand::note_pad},
    {'N', ViewerCommand::note_pad},
    {'M', ViewerCommand::to_menu},
    {'X', ViewerCommand::to_dos},
}};

// rev_qlo's viewer of a saved document; E edits one saved with its answers
// and W tells where its top line came from.
inline constexpr std::array<ViewerKey, 9> SAVED_VIEW_KEYS{{
    {'P', ViewerCommand::print, {"Print", "  P  "}},
    {key::alt_d, ViewerCommand::delete_document, {"Delete", " Alt d"}},
    {'E', ViewerCommand::edit},
    {'W', ViewerCommand::why},
    {key::f2, ViewerCommand::note_pad, {"Note pad", "   F2   "}},
    {'N', ViewerCommand::note_pad},
    {key::escape, ViewerCommand::back, {"Document menu", "   Escape    "}},
    {'M', ViewerCommand::to_menu},
    {'X', ViewerCommand::to_dos},
}};

// The first entry of the register (the information text) cannot be deleted:
// Alt-D is not offered, and the deletion refuses it; E and W find no
// answers there.
inline constexpr std::array<ViewerKey, 9> SAVED_VIEW_FIRST_KEYS{{
    {'P', ViewerCommand::print, {"Print", "  P  "}},
    {key::alt_d, ViewerCommand::delete_document},
    {'E', ViewerCommand::edit},
    {'W', ViewerCommand::why},
    {key::f2, ViewerCommand::note_pad, {"Note pad", "   F2   "}},
    {'N', ViewerCommand::note_pad},
    {key::escape, ViewerCommand::back, {"Document menu", "   Escape    "}},
    {'M', ViewerCommand::to_menu},
    {'X', ViewerCommand::to_dos},
}};
