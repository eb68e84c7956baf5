// The screen frame every program shares: title band on rows 0 to 2, legend
// bar on rows 23 and 24, and the list and document windows of pre_qlo and
// rev_qlo.
#pragma once

#include <string_view>

#include "program_screen/colours.h"
#include "program_screen/legends.h"
#include "toolkit/pick_list.h"
#include "toolkit/title.h"
#include "toolkit/window.h"

// Opens the screen (kit started, cursor hidden, backdrop 0xB2 in 0x07) and
// paints the title band with the subtitle (none when empty). The first
// screen operation.
void open_title_band(std::string_view subtitle);
// Creates the legend bar, shown and empty.
void create_legend_bar();
// Paints a legend on the legend bar, replacing what was there.
void show_legend(const Legend& legend);

// Colour or monochrome attribute, by the kit's colour flag: for the title band
// and the legend bar, whose keys stand out in reverse video on a monochrome
// screen. Windows keep their colours there, which the kit shows in its
// monochrome rendition.
std::uint16_t colour_attr(std::uint16_t in_colour, std::uint16_t mono = colour::BLACK_ON_GREY);
// A window's title as the programs show it, centred on the top border, then
// the window shown as `show` says (NO_SHOW leaves it as it was).
void put_window_title(int win, const char* text, ShowMode show,
                      std::uint16_t attr = colour::CYAN_ON_BLUE);

// The framed window a program's main screen stands in: the main menu,
// rev_qlo's lists, the review of the answers and the document window.
win_spec main_window_spec();
// The window pre_qlo's and rev_qlo's viewers show a document in.
win_spec document_window_spec();
// The pick list in a created list window: items from its second row in the
// list colours, `visible` of them at a time, a bar `width` columns wide.
menu_spec list_menu_spec(int list_window, std::int16_t visible, std::int16_t width);
