// The most bytes each action may send to the terminal (xterm-256color,
// 80x25), in one table for every program's cases: the same action costs
// the same in pre_qlo, rev_qlo and the note pad.
#pragma once

#include <cstddef>

namespace bench::limits {

inline constexpr std::size_t notice = 2800;      // docmenu start to the complete notice
inline constexpr std::size_t notice_bare = 9000;  // the same where the terminal ignores rep
inline constexpr std::size_t menu_bar = 50;      // the main menu's bar moved one item
inline constexpr std::size_t start = 4000;       // pre_qlo or rev_qlo start to the complete list
inline constexpr std::size_t list_bar = 120;     // a 73-cell list bar moved one item
inline constexpr std::size_t line = 150;         // a viewer or the note pad one line down
inline constexpr std::size_t page = 1200;        // a viewer one page down
inline constexpr std::size_t typed = 2;          // one character typed into a field or the note pad
inline constexpr std::size_t backspace = 8;      // Backspace in a field

}  // namespace bench::limits
