// The frame styles of windows, edit areas, list areas and boxes: the byte a
// frame is drawn from. Bits compose: a border has bit 0x80 clear, double
// vertical sides with 0x20 and double horizontal sides with 0x02; with bit
// 0x80 set the frame is a shadow instead, on the left for 0x84 and on the
// right for any other value.
#pragma once

#include <cstdint>

enum FrameStyle : std::uint8_t {
  FRAME_NONE = 0x00,
  FRAME_SINGLE = 0x11,
  FRAME_DOUBLE = 0x22,
  FRAME_SHADOW = 0x80,  // the bit that makes a frame a shadow: on the right
  FRAME_SHADOW_LEFT = 0x84,
  FRAME_SHADOW_RIGHT = 0x88,
};
