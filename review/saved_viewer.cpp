// Showing a saved document and taking the viewer's keys.
#include "review/saved_viewer.h"

#include <sys/stat.h>

#include <optional>
#include <string>

#include "create/document_edit.h"
#include "create/document_why.h"
#include "document_screens/message_box.h"
#include "document_screens/note_pad.h"
#include "document_screens/print.h"
#include "document_screens/viewer_moves.h"
#include "program_screen/colours.h"
#include "program_screen/screen_frame.h"
#include "review/deletion.h"
#include "review/saved_view_keys.h"
#include "storage/startup.h"
#include "toolkit/title.h"

namespace {

constexpr std::uint16_t PRINT_FRAME_ATTR = colour::GREY_ON_BLACK;

// Loads the document, or leaves the table empty when its file cannot be
// read (never the previous document's lines). false for an unreadable file.
bool load_document(const PackageLocation& package, const RegisterEntry& entry,
                   LineTable& document) {
  document.count = 0;
  const auto path = document_path(package, entry);
  if (!path) return false;
  return load_lines(*path, document, DOCUMENT_FILE) == 1 || document.count > 0;
}

// The bottom border: the number the quillo command exports the document
// by, and the E key where its answers were kept.
std::string footer_of(const PackageLocation& package, const RegisterEntry& entry,
                      bool first_entry) {
  if (first_entry) return {};
  const std::optional<std::string> answers = saved_answers_path(package, entry);
  struct stat st {};
  const bool editable = answers && ::stat(answers->c_str(), &st) == 0;
  const std::optional<long> number = document_number(entry);
  std::string footer = number ? " Document " + std::to_string(*number) + "  " : "";
  if (editable)
    footer += std::string(number ? EDIT_HINT.substr(1) : EDIT_HINT) + std::string(WHY_HINT);
  return footer;
}

void show_title(const SavedView& shown) {
  const char* text =
      shown.first_entry ? "Press (ESC) for Document Menu" : shown.entry.description.data();
  win_footer(shown.window, footer_of(shown.package, shown.entry, shown.first_entry).c_str(),
             colour::CYAN_ON_BLUE, NO_SHOW);
  put_window_title(shown.window, text, SHOW_OPENING);
}

const ViewerKeys& keys_of(const SavedView& shown) {
  return shown.first_entry ? SAVED_VIEW_FIRST : SAVED_VIEW;
}

void tell_unreadable(const PackageLocation& package, const RegisterEntry& entry) {
  const auto path = document_path(package, entry);
  show_message("This document could not be read:",
               std::string(entry.file_name.data()) + ": " +
                   (path ? read_refusal(*path, DOCUMENT_FILE) : "no file name"));
}

// What a command the view hands back does: the ending it leads to, or
// nullopt to go on taking keys.
std::optional<Ending> carry_out(const SavedView& shown, const DocumentView& view,
                                ViewerCommand command) {
  switch (command) {
    case ViewerCommand::PRINT:
      print_document(shown.document, PRINT_FRAME_ATTR);
      keys_of(shown).show_legend();
      break;
    case ViewerCommand::NOTE_PAD:
      show_legend(LEGEND_BLANK);
      note_pad_show(shown.package);
      keys_of(shown).show_legend();
      break;
    case ViewerCommand::TO_MENU:
      return Ending::TO_MENU;
    case ViewerCommand::TO_DOS:
      return Ending::LEAVE_PACKAGE;
    case ViewerCommand::BACK:
      win_hide(shown.window);
      return Ending::BACK;
    case ViewerCommand::DELETE_DOCUMENT:
      win_hide(shown.window);
      return Ending::DELETE_ENTRY;
    case ViewerCommand::EDIT:
      return Ending::EDIT_ENTRY;  // the document stays on screen under a message
    case ViewerCommand::WHY:
      if (!shown.first_entry)
        show_saved_line_reason(shown.package, shown.entry, shown.document, view.top());
      break;
    case ViewerCommand::MOVE:
    case ViewerCommand::SAVE:
      break;
  }
  return std::nullopt;
}

}  // namespace

Ending view_saved_document(const SavedView& shown) {
  const bool readable = load_document(shown.package, shown.entry, shown.document);
  keys_of(shown).show_legend();
  show_title(shown);
  DocumentView view(shown.window, shown.document);
  view.first_page();
  if (!readable) tell_unreadable(shown.package, shown.entry);
  for (;;) {
    if (const std::optional<Ending> end = carry_out(shown, view, view.next_command(keys_of(shown))))
      return *end;
  }
}
