// Borders, titles and shadows, drawn into the composite image whenever a
// window is drawn whole. The image clips: a frame that would reach past the
// bottom or right edge of the screen loses the part outside.
#include "toolkit/internal/frames.h"

#include <algorithm>

#include "toolkit/internal/composition.h"

namespace {

constexpr Cell SHADOW_CELL = 0x0720;

void draw_border(const Window& w) {
  const win_spec& s = w.spec;
  draw_outline(w, s.top - 1, s.left - 1, s.rows + 2, s.cols + 2);
}

// The screen column where a title of `length` characters starts.
int title_column(const Window& w, int length, TitleAlign align) {
  const win_spec& s = w.spec;
  int col = s.left;
  if (align == ALIGN_CENTRE) {
    col = std::max((s.cols + 2) / 2 - length / 2, 0) + s.left - 1;
  } else if (align != ALIGN_LEFT) {
    col = std::max(s.cols - length + 1, 0) + s.left - 1;
  }
  return std::max(col, 0);
}

void draw_title(const Window& w, std::string_view text, std::uint16_t title_attr, bool on_top,
                TitleAlign align) {
  const int length = static_cast<int>(text.size());
  const int row = on_top ? w.spec.top - 1 : w.spec.top + w.spec.rows;
  const int col = title_column(w, length, align);
  const auto attr = static_cast<Cell>(title_attr & 0xFF00);
  for (int i = 0; i < length; ++i) {
    composite().put(
        row, col + i,
        static_cast<Cell>(static_cast<unsigned char>(text[static_cast<std::size_t>(i)]) | attr));
  }
}

// The note ends on the column before `end`, so a border cell stands
// between it and the down arrow; it never reaches the left corner.
void draw_border_note(const Window& w, int end) {
  const int length = std::min(static_cast<int>(w.border_note.size()), end - w.spec.left);
  const int row = w.spec.top + w.spec.rows;
  const auto attr = static_cast<Cell>(w.spec.frame_attr & 0xFF00);
  for (int i = 0; i < length; ++i) {
    const auto c = static_cast<unsigned char>(w.border_note[static_cast<std::size_t>(i)]);
    composite().put(row, end - length + i, static_cast<Cell>(c | attr));
  }
}

// Shadow cells lie over whatever is below, as blanks in 0x07.
void draw_shadow(const Window& w) {
  ScreenImage& img = composite();
  const win_spec& s = w.spec;
  const int bottom = s.top + s.rows;
  const bool on_left = s.frame == FRAME_SHADOW_LEFT;
  const int side = on_left ? s.left - 2 : s.left + s.cols;
  img.fill_rect(s.top + 1, side, s.rows, 2, SHADOW_CELL);
  if (on_left) {
    img.fill_rect(bottom, s.left, 1, s.cols - 2, SHADOW_CELL);
  } else {
    img.fill_rect(bottom, s.left + 2, 1, s.cols - 2, SHADOW_CELL);
  }
}

}  // namespace

void draw_outline(const Window& w, int top, int left, int rows, int cols) {
  ScreenImage& img = composite();
  const int bottom = top + rows - 1;
  const int right = left + cols - 1;
  for (int c = left + 1; c < right; ++c) {
    img.put(top, c, w.hline);
    img.put(bottom, c, w.hline);
  }
  for (int r = top + 1; r < bottom; ++r) {
    img.put(r, left, w.vline);
    img.put(r, right, w.vline);
  }
  const Corners k = corners_for(w.vline, w.hline);
  const auto attr = static_cast<Cell>(w.spec.frame_attr & 0xFF00);
  img.put(top, left, k.top_left | attr);
  img.put(top, right, k.top_right | attr);
  img.put(bottom, left, k.bottom_left | attr);
  img.put(bottom, right, k.bottom_right | attr);
}

void draw_frame(const Window& w) {
  if (w.shadowed()) {
    draw_shadow(w);
    return;
  }
  draw_border(w);
  if (!w.title.empty())
    draw_title(w, w.title, w.title_attr, w.title_on_top != TITLE_BOTTOM, w.title_align);
  if (!w.footer.empty()) draw_title(w, w.footer, w.footer_attr, false, ALIGN_CENTRE);
  const auto attr = static_cast<Cell>(w.spec.frame_attr & 0xFF00);
  const int col = w.spec.left + w.spec.cols - 2;
  if (w.more_above) composite().put(w.spec.top - 1, col, static_cast<Cell>(0x1E | attr));
  if (w.more_below) composite().put(w.spec.top + w.spec.rows, col, static_cast<Cell>(0x1F | attr));
  draw_border_note(w, col - 1);
}
