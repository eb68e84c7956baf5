// The dialog boxes of saving and printing and the already-saved notice: 50
// columns wide at column 12 with a shadow on the right, white on red.
#pragma once

#include <cstdint>

#include "toolkit/window.h"

win_spec dialog_box_spec(std::int16_t rows, std::int16_t top, std::uint16_t frame_attr);
