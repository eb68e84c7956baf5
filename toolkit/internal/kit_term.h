// Inside the toolkit: what the kit makes of TERM and how it draws a PC
// attribute, kept apart from curses so both can be checked alone.
#pragma once

#include "toolkit/internal/toolkit_only.h"

#include <cstdint>
#include <string>
#include <string_view>

struct TermType {
  std::string terminfo;  // the entry curses is started with
  bool colour = true;    // colour allowed (still needs >= 8 colours, no NO_COLOR)
  bool direct_video = true;
  bool ega = false;      // 43 rows where the terminal has them
};

// TERM unset or one of the package's own names maps to a terminfo entry;
// any other value is taken as a terminfo entry itself.
TermType resolve_term(const char* term);

// The lines on standard error when the terminal type cannot be used;
// `version` is the curses library's version string ("ncurses 6.4.20221231"),
// `term` TERM's value (null when unset) and `terminfo` the entry it was taken
// as; `cannot_address` when terminfo knows the entry but it cannot move the
// cursor (dumb, hard copy). A line names the refused value and why, so the
// user knows what to change.
std::string refusal_lines(std::string_view version, const char* term, std::string_view terminfo,
                          bool cannot_address = false);

enum class ColourMode { MONO, COLOUR8, COLOUR16 };

// Terminal colour indices and video attributes for a PC attribute byte.
struct TermStyle {
  short fg = 7;
  short bg = 0;
  bool bold = false;
  bool reverse = false;
  bool operator==(const TermStyle&) const = default;
};
TermStyle style_for(std::uint8_t attr, ColourMode mode);
