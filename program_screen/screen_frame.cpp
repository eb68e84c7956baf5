// The title band, the legend bar and the two working windows of the list
// programs: the frame every screen of the package is drawn in.
#include "program_screen/screen_frame.h"

#include <algorithm>
#include <string_view>

#include "program_screen/colours.h"
#include "toolkit/kit.h"
#include "toolkit/output.h"

namespace {

constexpr std::string_view PRODUCT_TITLE = "Quillo Legal Forms";
constexpr std::string_view PUBLISHER_NOTICE =
    "Published by the Quillo Project - forms for everyday legal matters";

constexpr Cell BACKDROP = colour::GREY_ON_BLACK | 0xB2;  // the shaded block
constexpr Cell HORIZONTAL_LINE = 0xC4;
constexpr std::uint16_t SUBTITLE_ATTR = colour::CYAN_ON_BLUE;
constexpr std::uint16_t KEY_ATTR = colour::YELLOW_ON_BLUE;

int title_band = -1;
int legend_bar = -1;

// Where a text of that length starts when centred on the screen; a text wider
// than the screen starts at its left edge and is cut at the right.
int centred_column(std::size_t length) {
  return std::max(0, kit_cols() / 2 - static_cast<int>(length) / 2);
}

// The legend's arrows must show as glyphs, not act as cursor controls; the
// caller's setting comes back whatever happens in between.
class RawControlBytes {
 public:
  RawControlBytes() : saved_(tk_raw_ctrl) { tk_raw_ctrl = 1; }
  ~RawControlBytes() { tk_raw_ctrl = saved_; }
  RawControlBytes(const RawControlBytes&) = delete;
  RawControlBytes& operator=(const RawControlBytes&) = delete;

 private:
  int saved_;
};

void paint_legend_row(int row, std::string_view text, int column) {
  win_repc_at(legend_bar, row, 0, ' ', kit_cols(), NO_REFRESH);
  win_puts_at(legend_bar, row, column, text, NO_REFRESH);
}

}  // namespace

std::uint16_t colour_attr(std::uint16_t in_colour, std::uint16_t mono) {
  return kit_colour() ? in_colour : mono;
}

void put_window_title(int win, const char* text, ShowMode show, std::uint16_t attr) {
  const title_spec title{.text = text, .attr = attr, .on_top = TITLE_TOP, .align = ALIGN_CENTRE};
  win_title(win, &title, show);
}

void open_title_band(std::string_view subtitle) {
  screen_open(WITH_KIT);
  kit_curs_set(CURSOR_HIDDEN);
  screen_fill(BACKDROP, REDRAW);

  win_spec band{
      .rows = 3, .cols = 80, .top = 0, .left = 0, .attr = colour_attr(colour::YELLOW_ON_BLUE)};
  title_band = win_create(-1, nullptr, &band, SHOW);
  win_puts_at(title_band, 0, centred_column(PRODUCT_TITLE.size()), PRODUCT_TITLE, NO_REFRESH);
  win_puts_at(title_band, 1, centred_column(PUBLISHER_NOTICE.size()), PUBLISHER_NOTICE, NO_REFRESH);
  win_repc_at(title_band, 2, 0, HORIZONTAL_LINE, kit_cols(), REFRESH);
  if (!subtitle.empty()) {
    const std::string_view shown = subtitle.substr(0, kit_cols());
    win_print_at(title_band, 2, centred_column(shown.size()), shown, SUBTITLE_ATTR, REFRESH);
  }
  win_raise(title_band);
}

void create_legend_bar() {
  win_spec bar{.rows = 2,
               .cols = 80,
               .top = 23,
               .left = 0,
               .attr = colour_attr(colour::CYAN_ON_BLUE),
               .frame_attr = colour::CYAN_ON_BLUE};
  legend_bar = win_create(-1, nullptr, &bar, SHOW);
}

// The whole legend is composed in the bar's buffer and sent in one refresh,
// so the terminal receives each cell once, in its final colour.
void show_legend(const Legend& legend) {
  const RawControlBytes raw;
  const int column = centred_column(legend.actions.size());
  paint_legend_row(0, legend.actions, column);
  paint_legend_row(1, legend.keys, column);
  for (std::size_t i = 0; i < legend.keys.size(); ++i) {
    const auto c = static_cast<unsigned char>(legend.keys[i]);
    if (legend_key_glyph(legend.keys[i])) {
      win_putc_at(legend_bar, 1, column + static_cast<int>(i), KEY_ATTR | c, NO_REFRESH);
    }
  }
  win_refresh(legend_bar);
}

win_spec main_window_spec() {
  return win_spec{.rows = 16,
                  .cols = 75,
                  .top = 5,
                  .left = 2,
                  .attr = colour::YELLOW_ON_BLUE,
                  .frame_attr = colour::YELLOW_ON_BLUE,
                  .frame = FRAME_DOUBLE};
}

win_spec document_window_spec() { return main_window_spec(); }

menu_spec list_menu_spec(int list_window, std::int16_t visible, std::int16_t width) {
  return menu_spec{.spec = *win_get_spec(list_window),
                   .exit_key = key::EXIT_BY_ESCAPE,
                   .bar_attr = colour::CYAN_ON_RED,
                   .item_attr = colour::YELLOW_ON_BLUE,
                   .win = static_cast<std::int16_t>(list_window),
                   .show_mode = SHOW_OPENING,
                   .first_row = 1,
                   .visible = visible,
                   .clear_width = width,
                   .bar_width = width,
                   .item_col = 1};
}
