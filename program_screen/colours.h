// The programs' colours, as cell attributes: background in the high nibble
// of the high byte, foreground in the low one. On a terminal without colours
// the kit shows a blue or black background in normal video and every lighter
// one in reverse, so the red bars and fields stand out from the blue windows
// (and the blue fields from the red dialogs).
#pragma once

#include <cstdint>

namespace colour {
inline constexpr std::uint16_t yellow_on_blue = 0x1E00;      // windows, lists, legend keys
inline constexpr std::uint16_t cyan_on_blue = 0x1B00;        // titles, the legend bar
inline constexpr std::uint16_t white_on_blue = 0x1F00;       // question windows, edit areas
inline constexpr std::uint16_t light_red_on_blue = 0x1C00;   // the main menu's items
inline constexpr std::uint16_t white_on_red = 0x4F00;        // dialog boxes, the note pad
inline constexpr std::uint16_t cyan_on_red = 0x4B00;         // dialog frames, list bars
inline constexpr std::uint16_t white_on_light_red = 0xCF00;  // the main menu's bar
inline constexpr std::uint16_t grey_on_black = 0x0700;       // plain frames
inline constexpr std::uint16_t black_on_grey =
    0x7000;  // the title band and legend bar on a monochrome screen
}  // namespace colour
