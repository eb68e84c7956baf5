// Showing a saved document and taking the viewer's keys.
#include "review/saved_viewer.h"

#include <sys/stat.h>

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

void show_title(const PackageLocation& package, int win, const RegisterEntry& entry,
                bool first_entry) {
  const char* text = first_entry ? "Press (ESC) for Document Menu" : entry.description.data();
  win_footer(win, footer_of(package, entry, first_entry).c_str(), colour::CYAN_ON_BLUE, NO_SHOW);
  put_window_title(win, text, SHOW_OPENING);
}

}  // namespace

Ending view_saved_document(const PackageLocation& package, int win, const RegisterEntry& entry,
                           bool first_entry, LineTable& document) {
  const Legend& legend = first_entry ? LEGEND_SAVED_VIEW_FIRST : LEGEND_SAVED_VIEW;
  const bool readable = load_document(package, entry, document);
  show_legend(legend);
  show_title(package, win, entry, first_entry);
  DocumentView view(win, document);
  view.first_page();
  if (!readable) {
    const auto path = document_path(package, entry);
    show_message("This document could not be read:",
                 std::string(entry.file_name.data()) + ": " +
                     (path ? read_refusal(*path, DOCUMENT_FILE) : "no file name"));
  }

  const auto& keys = first_entry ? SAVED_VIEW_FIRST_KEYS : SAVED_VIEW_KEYS;
  for (;;) {
    switch (view.next_command(keys)) {
      case ViewerCommand::PRINT:
        print_document(document, PRINT_FRAME_ATTR);
        show_legend(legend);
        break;
      case ViewerCommand::NOTE_PAD:
        show_legend(LEGEND_BLANK);
        note_pad_show(package);
        show_legend(legend);
        break;
      case ViewerCommand::TO_MENU:
        return Ending::TO_MENU;
      case ViewerCommand::TO_DOS:
        return Ending::LEAVE_PACKAGE;
      case ViewerCommand::BACK:
        win_hide(win);
        return Ending::BACK;
      case ViewerCommand::DELETE_DOCUMENT:
        win_hide(win);
        return Ending::DELETE_ENTRY;
      case ViewerCommand::EDIT:
        return Ending::EDIT_ENTRY;  // the document stays on screen under a message
      case ViewerCommand::WHY:
        if (!first_entry) show_saved_line_reason(package, entry, document, view.top());
        break;
      case ViewerCommand::MOVE:
      case ViewerCommand::SAVE:
        break;
    }
  }
}
