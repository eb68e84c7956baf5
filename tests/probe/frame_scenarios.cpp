// Frame scenarios: the title band and the legends as the programs paint
// them, stepping on a key so that the end-to-end tests can look between.
#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "create/answer_review_keys.h"
#include "create/catalogue_keys.h"
#include "create/question_keys.h"
#include "document_screens/print_keys.h"
#include "document_screens/save_keys.h"
#include "document_screens/viewer_keys.h"
#include "main_menu/main_menu_keys.h"
#include "program_screen/legends.h"
#include "program_screen/screen_frame.h"
#include "program_screen/subtitle.h"
#include "review/document_list_keys.h"
#include "review/saved_view_keys.h"
#include "tests/probe/scenarios.h"
#include "toolkit/input.h"

namespace {

struct NamedLegend {
  std::string_view name;
  const Legend& legend;
};

const std::array LEGENDS{
    NamedLegend{"main_menu", LEGEND_MAIN_MENU},
    NamedLegend{"catalogue_list", LEGEND_CATALOGUE_LIST},
    NamedLegend{"info_view", LEGEND_INFO_VIEW},
    NamedLegend{"text_answer", LEGEND_TEXT_ANSWER},
    NamedLegend{"description", LEGEND_DESCRIPTION},
    NamedLegend{"print_confirm", LEGEND_PRINT_CONFIRM},
    NamedLegend{"replace_confirm", LEGEND_REPLACE_CONFIRM},
    NamedLegend{"choice", LEGEND_CHOICE},
    NamedLegend{"yes_no", LEGEND_YES_NO},
    NamedLegend{"document_view", LEGEND_DOCUMENT_VIEW},
    NamedLegend{"register_list", LEGEND_REGISTER_LIST},
    NamedLegend{"deleted_list", LEGEND_DELETED_LIST},
    NamedLegend{"review", LEGEND_REVIEW},
    NamedLegend{"review_done", LEGEND_REVIEW_DONE},
    NamedLegend{"saved_view", LEGEND_SAVED_VIEW},
    NamedLegend{"saved_view_first", LEGEND_SAVED_VIEW_FIRST},
    NamedLegend{"blank", LEGEND_BLANK},
};

void step() { win_getkey(-1, WAIT_FOR_KEY, nullptr, NO_ECHO); }

int close_screen() {
  screen_close(WITH_KIT);
  return 0;
}

// title_band [SUBTITLE]: the band with the subtitle given as it arrives on a
// program's command line ('@' for blanks), and an empty legend bar.
int title_band(std::span<char*> args) {
  std::string subtitle;
  if (!args.empty()) {
    std::array<char*, 3> argv{const_cast<char*>("quillo_probe"), args[0], nullptr};
    subtitle = subtitle_argument(2, argv.data());
  }
  open_title_band(subtitle);
  create_legend_bar();
  step();
  return close_screen();
}

// legend NAME...: each legend in turn on the same bar, one per key; an
// unknown name ends the scenario with 64 before the screen opens.
int legend(std::span<char*> args) {
  std::array<const Legend*, LEGENDS.size()> chosen{};
  std::size_t count = 0;
  for (char* arg : args) {
    const auto it = std::ranges::find(LEGENDS, std::string_view(arg), &NamedLegend::name);
    if (it == LEGENDS.end() || count == chosen.size()) return 64;
    chosen[count++] = &it->legend;
  }
  open_title_band("");
  create_legend_bar();
  for (std::size_t i = 0; i < count; ++i) {
    show_legend(*chosen[i]);
    step();
  }
  return close_screen();
}

constexpr std::array SCENARIOS{
    Scenario{"title_band", title_band},
    Scenario{"legend", legend},
};

}  // namespace

std::span<const Scenario> frame_scenarios() { return SCENARIOS; }
