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
#include "document_screens/viewer_keys.h"
#include "document_screens/viewer_moves.h"
#include "program_screen/colours.h"
#include "program_screen/screen_frame.h"
#include "toolkit/input.h"
#include "toolkit/keys.h"
#include "toolkit/title.h"
#include "toolkit/window.h"

namespace {

constexpr const char* INFORMATION_TITLE = "Press (ESC) for Document Menu";

// The first page goes into the window before the title opens it, so the
// window comes up with this text and never with the one shown last.
void open_view(int win, DocumentView& view, const char* title) {
  view.prepare_first_page();
  put_window_title(win, title, SHOW_OPENING);
  win_show(win, SHOW);
}

Ending ending_of(ViewerCommand command) {
  return command == ViewerCommand::TO_DOS ? Ending::LEAVE_PACKAGE : Ending::TO_MENU;
}

// Document mode: the assembled document, unsaved until the save dialog
// says otherwise.
class DocumentMode {
 public:
  DocumentMode(const PackageLocation& package, int win, const LineTable& document,
               const char* title, EditableDocument* editable)
      : package_(package),
        win_(win),
        document_(document),
        title_(title),
        editable_(editable),
        view_(win, document) {}

  Ending run();

 private:
  std::optional<Ending> command(ViewerCommand command);
  void open();
  void edit();
  void save(const SavePrompt& prompt) {
    if (!save_document(package_, prompt, document_, answers())) return;
    saved_ = true;
    if (editable_ != nullptr && editable_->saved) editable_->saved();
  }
  // Escape, 'M' and 'X': the last offer to save an unsaved document.
  void offer_save() {
    if (!saved_) save(SAVE_PROMPT_UNSAVED);
  }
  SaveAnswers* answers() { return editable_ != nullptr ? &editable_->answers : nullptr; }

  const PackageLocation& package_;  // where a save and the note pad go
  int win_;
  const LineTable& document_;
  const char* title_;
  EditableDocument* editable_;
  DocumentView view_;
  bool saved_ = false;
};

void DocumentMode::open() {
  std::string footer;
  if (editable_ != nullptr)
    footer = std::string(EDIT_HINT) + std::string(editable_->why ? WHY_HINT : "");
  win_footer(win_, footer.c_str(), colour::CYAN_ON_BLUE, NO_SHOW);
  open_view(win_, view_, title_);
}

// E: the interview's windows take the screen while the document is hidden.
void DocumentMode::edit() {
  win_hide(win_);
  if (editable_->edit(saved_)) saved_ = false;
  open();
}

// Acts on a command that is not a move; an ending when the view is over.
std::optional<Ending> DocumentMode::command(ViewerCommand command) {
  switch (command) {
    case ViewerCommand::TO_MENU:
    case ViewerCommand::TO_DOS:
      offer_save();
      return ending_of(command);
    case ViewerCommand::PRINT:
      print_document(document_, colour::CYAN_ON_RED);
      break;
    case ViewerCommand::SAVE:
      if (saved_)
        show_saved_notice();
      else
        save(SAVE_PROMPT);
      break;
    case ViewerCommand::NOTE_PAD:
      show_legend(LEGEND_BLANK);
      note_pad_show(package_);
      break;
    case ViewerCommand::BACK:
      offer_save();
      return Ending::BACK;
    case ViewerCommand::EDIT:
      if (editable_ != nullptr) edit();
      break;
    case ViewerCommand::WHY:
      if (editable_ != nullptr && editable_->why) show_text_box(editable_->why(view_.top()));
      break;
    case ViewerCommand::MOVE:
    case ViewerCommand::DELETE_DOCUMENT:
      break;
  }
  return std::nullopt;
}

// The legend is painted again after every key but the moves, so whatever a
// command put over it (the note pad, a print box) never stays.
Ending DocumentMode::run() {
  open();
  std::optional<Ending> ending;
  for (bool legend_due = true; !ending;) {
    if (legend_due) DOCUMENT_VIEW.show_legend();
    const int pressed = win_getkey(win_, WAIT_FOR_KEY, nullptr, NO_ECHO);
    const auto bound = action_for(DOCUMENT_VIEW, pressed);
    legend_due = bound != ViewerCommand::MOVE;
    if (!legend_due) {
      view_.move(pressed);
    } else if (bound) {
      ending = command(*bound);
    }
  }
  if (*ending == Ending::BACK) DOCUMENT_VIEW.show_legend();
  win_footer(win_, "", 0, NO_SHOW);
  win_hide(win_);
  return *ending;
}

// The legend bar already shows INFO_VIEW's legend, painted before the text
// was loaded; nothing here paints it again.
Ending run_information_view(const PackageLocation& package, int win, const LineTable& document) {
  DocumentView view(win, document);
  open_view(win, view, INFORMATION_TITLE);
  for (;;) {
    const ViewerCommand command = view.next_command(INFO_VIEW);
    switch (command) {
      case ViewerCommand::BACK:
        win_hide(win);
        return Ending::BACK;
      case ViewerCommand::NOTE_PAD:
        note_pad_show(package);
        break;
      case ViewerCommand::TO_MENU:
      case ViewerCommand::TO_DOS:
        return ending_of(command);
      case ViewerCommand::MOVE:
      case ViewerCommand::PRINT:
      case ViewerCommand::SAVE:
      case ViewerCommand::DELETE_DOCUMENT:
      case ViewerCommand::EDIT:
      case ViewerCommand::WHY:
        break;
    }
  }
}

}  // namespace

Ending run_viewer(const PackageLocation& package, ViewerMode mode, int document_window,
                  const LineTable& document, const char* title, EditableDocument* editable) {
  if (mode == ViewerMode::DOCUMENT)
    return DocumentMode(package, document_window, document, title, editable).run();
  return run_information_view(package, document_window, document);
}
