// pre_qlo's viewer: the document after an assembly, or the information text,
// with the scrolling moves and the single-key commands of each mode.
#include "document_screens/viewer.h"

#include <optional>
#include <string>

#include "document_screens/message_box.h"
#include "document_screens/note_pad.h"
#include "document_screens/print.h"
#include "document_screens/program_end.h"
#include "document_screens/save.h"
#include "document_screens/viewer_moves.h"
#include "program_screen/colours.h"
#include "program_screen/screen_frame.h"
#include "program_screen/viewer_keys.h"
#include "storage/startup.h"
#include "toolkit/input.h"
#include "toolkit/keys.h"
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

SaveAnswers* answers_of(EditableDocument* editable) {
  return editable != nullptr ? &editable->answers : nullptr;
}

// 'M' and 'X': the last offer to save an unsaved document before the
// program ends.
Ending leave_view(ViewerMode mode, const LineTable& document, Ending ending,
                  EditableDocument* editable = nullptr) {
  if (mode == ViewerMode::document && saved_flag == 0) {
    save_document(SAVE_PROMPT_UNSAVED, document, answers_of(editable));
  }
  return ending;
}

void open_document_view(int win, const LineTable& document, const char* title,
                        const EditableDocument* editable) {
  std::string footer;
  if (editable != nullptr)
    footer = std::string(EDIT_HINT) + std::string(editable->why ? WHY_HINT : "");
  win_footer(win, footer.c_str(), colour::cyan_on_blue, 0);
  open_view(win, document, title);
}

// E: the interview's windows take the screen while the document is hidden.
void edit(int win, const LineTable& document, const char* title, EditableDocument& editable) {
  win_hide(win);
  if (editable.edit()) saved_flag = 0;
  open_document_view(win, document, title, &editable);
}

Ending ending_of(ViewerCommand command) {
  return command == ViewerCommand::to_dos ? Ending::leave_package : Ending::to_menu;
}

// Acts on one key; an ending when the view is over.
std::optional<Ending> document_command(int win, const LineTable& document, const char* title,
                                       EditableDocument* editable, int pressed) {
  if (viewer_move(win, document, pressed)) return std::nullopt;
  const auto command = action_for(DOCUMENT_VIEW_KEYS, pressed);
  if (!command) return std::nullopt;
  switch (*command) {
    case ViewerCommand::to_menu:
    case ViewerCommand::to_dos:
      return leave_view(ViewerMode::document, document, ending_of(*command), editable);
    case ViewerCommand::print:
      print_document(document, colour::cyan_on_red);
      break;
    case ViewerCommand::save:
      if (saved_flag == 0) {
        save_document(SAVE_PROMPT, document, answers_of(editable));
      } else {
        show_saved_notice();
      }
      break;
    case ViewerCommand::note_pad:
      show_legend(LEGEND_BLANK);
      note_pad_show();
      break;
    case ViewerCommand::back:
      if (saved_flag == 0) save_document(SAVE_PROMPT_UNSAVED, document, answers_of(editable));
      return Ending::back;
    case ViewerCommand::edit:
      if (editable != nullptr) edit(win, document, title, *editable);
      break;
    case ViewerCommand::why:
      if (editable != nullptr && editable->why) show_text_box(editable->why(top_line));
      break;
    case ViewerCommand::delete_document:
      break;
  }
  return std::nullopt;
}

Ending run_document_view(int win, const LineTable& document, const char* title,
                         EditableDocument* editable) {
  saved_flag = 0;
  open_document_view(win, document, title, editable);
  std::optional<Ending> ending;
  while (!ending) {
    if (!is_view_key(last_key)) show_legend(LEGEND_DOCUMENT_VIEW);
    last_key = static_cast<std::int16_t>(win_getkey(win, 1, nullptr, 0));
    ending = document_command(win, document, title, editable, last_key);
  }
  if (*ending == Ending::back) show_legend(LEGEND_DOCUMENT_VIEW);
  win_footer(win, "", 0, 0);
  win_hide(win);
  return *ending;
}

// The legend bar already shows LEGEND_INFO_VIEW, painted before the text
// was loaded; nothing here paints it again.
Ending run_information_view(int win, const LineTable& document) {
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
        return Ending::back;
      case ViewerCommand::note_pad:
        note_pad_show();
        break;
      case ViewerCommand::to_menu:
      case ViewerCommand::to_dos:
        return leave_view(ViewerMode::information, document, ending_of(*command));
      case ViewerCommand::print:
      case ViewerCommand::save:
      case ViewerCommand::delete_document:
      case ViewerCommand::edit:
      case ViewerCommand::why:
        break;
    }
  }
}

}  // namespace

Ending run_viewer(ViewerMode mode, int document_window, const LineTable& document,
                  const char* title, EditableDocument* editable) {
  if (mode == ViewerMode::document) return run_document_view(document_window, document, title, editable);
  return run_information_view(document_window, document);
}
