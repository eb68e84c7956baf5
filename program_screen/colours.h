// The programs' colours, as cell attributes: background in the high nibble
// of the high byte, foreground in the low one. On a terminal without colours
// the kit shows a blue or black background in normal video and every lighter
// one in reverse, so the red bars and fields stand out from the blue windows
// (and the blue fields from the red dialogs).
#pragma once

#include <cstdint>

namespace colour {
inline constexpr std::uint16_t YELLOW_ON_BLUE = 0x1E00;      // windows, lists, legend keys
inline constexpr std::uint16_t CYAN_ON_BLUE = 0x1B00;        // titles, the legend bar
inline constexpr std::uint16_t WHITE_ON_BLUE = 0x1F00;       // question windows, edit areas
inline constexpr std::uint16_t LIGHT_RED_ON_BLUE = 0x1C00;   // the main menu's items
inline constexpr std::uint16_t WHITE_ON_RED = 0x4F00;        // dialog boxes, the note pad
inline constexpr std::uint16_t CYAN_ON_RED = 0x4B00;         // dialog frames, list bars
inline constexpr std::uint16_t WHITE_ON_LIGHT_RED = 0xCF00;  // the main menu's bar
inline constexpr std::uint16_t GREY_ON_BLACK = 0x0700;       // plain frames
inline constexpr std::uint16_t BLACK_ON_GREY =
    0x7000;  // the title band and legend bar on a monochrome screen
}  // namespace colour
