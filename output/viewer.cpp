// pre_qlo's viewer: the document after an assembly, or the information text,
// with the scrolling moves and the single-key commands of each mode.
#include "output/viewer.h"

#include <cstdlib>

#include "frame/colours.h"
#include "frame/screen_frame.h"
#include "frame/startup.h"
#include "frame/viewer_keys.h"
#include "output/note_pad.h"
#include "output/print.h"
#include "output/program_end.h"
#include "output/save.h"
#include "output/viewer_moves.h"
#include "toolkit/keys.h"
#include "toolkit/input.h"
#include "toolkit/title.h"
#include "toolkit/window.h"

std::int16_t saved_flag = 0;

namespace {

constexpr const char* information_title = "Press (ESC) for Document Menu";

// The first page goes into the window before the title opens it, so the
// window comes up with this text and never with the one shown last.
void open_view(int win, const LineTable& document, const char* title) {
  viewer_prepare_first_page(win, document);
  const title_spec spec = window_title(title);
  win_title(win, &spec, 2);
  win_show(win, 1);
  last_key = key::space;
}

// 'M' and 'X': the note pad first, then the last offer to save an unsaved
// document, then the screen; the process ends here.
[[noreturn]] void end_program(ViewerMode mode, const LineTable& document, int code) {
  if (mode == ViewerMode::document && saved_flag == 0) {
    save_document(SAVE_PROMPT_UNSAVED, document);
  }
  std::exit(close_program(code));
}

void document_command(int win, const LineTable& document, int pressed) {
  if (viewer_move(win, document, pressed)) return;
  const auto command = action_for(DOCUMENT_VIEW_KEYS, pressed);
  if (!command) return;
  switch (*command) {
    case ViewerCommand::to_menu:
      end_program(ViewerMode::document, document, EXIT_TO_MENU);
    case ViewerCommand::to_dos:
      end_program(ViewerMode::document, document, EXIT_PACKAGE);
    case ViewerCommand::print:
      print_document(document, colour::cyan_on_red);
      break;
    case ViewerCommand::save:
      if (saved_flag == 0) {
        save_document(SAVE_PROMPT, document);
      } else {
        show_saved_notice();
      }
      break;
    case ViewerCommand::note_pad:
      show_legend(LEGEND_BLANK);
      note_pad_show();
      break;
    case ViewerCommand::back:
      if (saved_flag == 0) save_document(SAVE_PROMPT_UNSAVED, document);
      break;
    case ViewerCommand::delete_document:
      break;
  }
}

void run_document_view(int win, const LineTable& document, const char* title) {
  saved_flag = 0;
  open_view(win, document, title);
  for (;;) {
    if (!is_view_key(last_key)) show_legend(LEGEND_DOCUMENT_VIEW);
    if (last_key == key::escape) break;
    last_key = static_cast<std::int16_t>(win_getkey(win, 1, nullptr, 0));
    document_command(win, document, last_key);
  }
  win_hide(win);
}

// The legend bar already shows LEGEND_INFO_VIEW, painted before the text
// was loaded; nothing here paints it again.
void run_information_view(int win, const LineTable& document) {
  open_view(win, document, information_title);
  for (;;) {
    last_key = static_cast<std::int16_t>(win_getkey(win, 1, nullptr, 0));
    const int pressed = last_key;
    if (viewer_move(win, document, pressed)) continue;
    const auto command = action_for(INFO_VIEW_KEYS, pressed);
    if (!command) continue;
    switch (*command) {
      case ViewerCommand::back:
        win_hide(win);
        return;
      case ViewerCommand::note_pad:
        note_pad_show();
        break;
      case ViewerCommand::to_menu:
        end_program(ViewerMode::information, document, EXIT_TO_MENU);
      case ViewerCommand::to_dos:
        end_program(ViewerMode::information, document, EXIT_PACKAGE);
      case ViewerCommand::print:
      case ViewerCommand::save:
      case ViewerCommand::delete_document:
        break;
    }
  }
}

}  // namespace

void run_viewer(ViewerMode mode, int document_window, const LineTable& document,
                const char* title) {
  if (mode == ViewerMode::document) {
    run_document_view(document_window, document, title);
  } else {
    run_information_view(document_window, document);
  }
}
