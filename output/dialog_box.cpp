// The common window of the output dialogs.
#include "output/dialog_box.h"

#include "frame/colours.h"
#include "frame/screen_frame.h"

// The caller picks height, top row and frame attribute; the 50 columns from column 12 are fixed.
win_spec dialog_box_spec(std::int16_t rows, std::int16_t top, std::uint16_t frame_attr) {
  return win_spec{.rows = rows, .cols = 50, .top = top, .left = 12, .attr = colour_attr(colour::white_on_red),
                  .frame_attr = frame_attr, .frame = 0x88};
}
