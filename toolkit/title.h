// Window titles on a border; borders, shadows and the opening animation are
// drawn by the composition itself.
#pragma once

#include <cstdint>
#include <string_view>

#include "toolkit/window.h"

// The border a title stands on.
enum TitleEdge : std::uint8_t {
  TITLE_BOTTOM = 0,
  TITLE_TOP = 1,
};

// Where on its border a title stands; any value beyond ALIGN_CENTRE puts it
// on the right.
enum TitleAlign : std::uint8_t {
  ALIGN_LEFT = 0,
  ALIGN_CENTRE = 1,
  ALIGN_RIGHT = 2,
};

struct title_spec {
  const char* text = nullptr;    // nullptr keeps the present title
  std::uint16_t attr = 0;        // 0 means 0x0700
  std::uint16_t frame_attr = 0;  // 0 keeps the border attribute
  FrameStyle frame = FRAME_NONE;  // FRAME_NONE keeps the border style; a shadow is refused
  TitleEdge on_top = TITLE_TOP;
  TitleAlign align = ALIGN_CENTRE;
};

int win_title(int win, const title_spec* t, ShowMode show);

// A second text on the bottom border, centred and cut to the window's width,
// kept beside the title (a hint, such as a key the window takes); an empty
// text removes it. -1 for a window without a border.
int win_footer(int win, const char* text, std::uint16_t attr, ShowMode show);

// Arrows where a list goes on beyond its window: an up arrow at the right
// end of the top border while rows lie above, a down arrow at the right end
// of the bottom border while rows lie below. Drawn the next time the window
// is, with the move they belong to, so that the writer can send them in
// the order that costs least. -1 for a window without a border.
int win_more_marks(int win, bool above, bool below);

// A short text at the right end of the bottom border, one cell before the
// down arrow's place, in the border's attribute (how far a view has come
// through its text); an empty text removes it. Drawn the next time the
// window is, so that it goes out with the change it belongs to. -1 for a
// window without a border.
int win_border_note(int win, std::string_view text);
