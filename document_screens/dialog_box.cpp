// The common window of the output dialogs.
#include "document_screens/dialog_box.h"

#include "program_screen/colours.h"
#include "program_screen/screen_frame.h"

// Builds only the description of a window and creates none; callers choose height, top row and
// frame colour, while the rest stays the same for every box.
win_spec dialog_box_spec(std::int16_t rows, std::int16_t top, std::uint16_t frame_attr) {
  return win_spec{.rows = rows,
                  .cols = 50,
                  .top = top,
                  .left = 12,
                  .attr = colour::WHITE_ON_RED,
                  .frame_attr = frame_attr,
                  .frame = FRAME_SHADOW_RIGHT};
}
