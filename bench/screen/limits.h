// The most bytes each action may send to the terminal (xterm-256color,
// 80x25), in one table for every program's cases: the same action costs
// the same in pre_qlo, rev_qlo and the note pad.
#pragma once

#include <cstddef>

namespace bench::limits {

inline constexpr std::size_t NOTICE = 2800;       // docmenu start to the complete notice
inline constexpr std::size_t NOTICE_BARE = 9000;  // the same where the terminal ignores rep
inline constexpr std::size_t MENU_BAR = 50;       // the main menu's bar moved one item
inline constexpr std::size_t START = 4000;        // pre_qlo or rev_qlo start to the complete list
inline constexpr std::size_t LIST_BAR = 120;      // a 73-cell list bar moved one item
// The catalogue's bar from its first entry to its second: both rows change
// foreground and background, and no terminfo capability recolours cells in
// place, so the 95 characters of the two long titles go out again with two
// colour changes, two ech, a line feed and two hpa: 126 even with the
// cursor in place. Over short titles (rev_qlo's list) the same move is 55.
inline constexpr std::size_t CATALOGUE_BAR = 130;
// A viewer one line down: the scroll and the new line, about 126; the
// border's arrows and position go out in the same update, before the
// scroll while the border's colours are in force and after the new line
// otherwise, up to about 24 more where they change (in a short document the
// position changes with every line).
inline constexpr std::size_t LINE = 150;
// The note pad lies over the viewer's bottom rows, so a full-width scroll
// carries the nine cells beside the pad on rows 21-23 (border, corners,
// backdrop), which are repaired, and the new line goes out with the pad's
// border and colours: scroll 20 + 67 + 101. Only left and right scroll
// margins, which terminfo does not describe, would meet the viewer's 150.
inline constexpr std::size_t NOTE_PAD_LINE = 188;
inline constexpr std::size_t PAGE = 1200;    // a viewer one page down
inline constexpr std::size_t TYPED = 2;      // one character typed into a field or the note pad
inline constexpr std::size_t BACKSPACE = 8;  // Backspace in a field
// A character typed into an amount field rewrites the words read back
// under it, two centred rows of at most 70 characters: 89 for an everyday
// amount whose reason gives way to its words, 171 for the longest amount's
// words filling both rows.
inline constexpr std::size_t AMOUNT_TYPED = 200;

}  // namespace bench::limits
