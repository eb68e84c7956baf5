// Reading a libvterm cell back as the PC character and attribute the program
// meant, by the kit's colour mapping run backwards.
#pragma once

#include <vterm.h>

#include <array>
#include <cstdint>

namespace harness::detail {

// The emulator's first 16 colours as RGB, for mapping any other colour to the
// nearest of them.
using Palette = std::array<VTermColor, 16>;

Palette read_palette(VTermState* state);

unsigned char pc_character(const VTermScreenCell& cell);

// `screen` converts colours outside the 16 to RGB first.
std::uint8_t pc_attribute(const VTermScreenCell& cell, VTermScreen* screen, const Palette& palette);

}  // namespace harness::detail
