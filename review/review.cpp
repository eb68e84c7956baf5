// The review program's start-up and its main loop over the saved-document
// list.
#include "review/review.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "create/document_edit.h"
#include "document_screens/message_box.h"
#include "document_screens/program_end.h"
#include "program_screen/colours.h"
#include "program_screen/screen_frame.h"
#include "review/deleted_list.h"
#include "review/deletion.h"
#include "review/document_list_keys.h"
#include "review/register_items.h"
#include "review/saved_viewer.h"
#include "storage/file_report.h"
#include "storage/register.h"
#include "storage/startup.h"
#include "toolkit/pick_list.h"
#include "toolkit/title.h"
#include "toolkit/window.h"

namespace {

constexpr int LIST_ROWS = 14;
// On the list's bottom border while deleted/ holds a document.
constexpr const char* DELETED_HINT = " D: Deleted documents ";
static_assert(hint_names_key(DELETED_HINT, key_of(REGISTER_LIST_KEYS, ListCommand::OTHER)));

// The program's tables live for the whole run.
Register reg;
RegisterItems items;  // the list's, over reg
LineTable document;
menu_spec list;

int create_list_window() {
  win_spec spec = main_window_spec();
  const int win = win_create(-1, nullptr, &spec, NO_SHOW);
  put_window_title(win, "<< Work with Existing Document >>", SHOW_OPENING);
  return win;
}

// The list's handle, or -1.
int open_list(int win) {
  list = list_menu_spec(win, static_cast<std::int16_t>(std::min<int>(reg.count, LIST_ROWS)), 73);
  return menu_open(&list, items.data());
}

// What the user hears after Alt-D, unless the document simply went.
void tell_deletion(const Deletion& deletion, const RegisterEntry& entry) {
  switch (deletion.result) {
    case Deletion::KEPT:
      break;
    case Deletion::DELETED:
      if (!deletion.kept_as.empty()) {
        show_message("Kept among the deleted documents as " + deletion.kept_as + ".",
                     "To bring it back, press D in the list,",
                     "or run: quillo restore " + deletion.kept_as);
      }
      break;
    case Deletion::LINE_ONLY:
      show_message("The line was taken out of the register;",
                   std::string("the file ") + entry.file_name.data() + " was left in place.");
      break;
    case Deletion::ALREADY_DELETED:
      show_message("This document was already deleted", "in another session.");
      break;
    case Deletion::FAILED:
      show_message("The document was not deleted:", deletion.reason + ".");
      break;
  }
}

// The register as the file holds it now, in the list.
bool reload_list(const PackageLocation& package) {
  if (!load_register(register_path(package), reg)) return false;
  list_register_items(reg, items);
  list.visible = static_cast<std::int16_t>(std::min<int>(reg.count, LIST_ROWS));
  return true;
}

// After an edit the register may hold a new line: read it again and find
// the edited entry; -1 when it is gone.
int reload_register(const PackageLocation& package, const RegisterEntry& edited) {
  if (!reload_list(package)) return -1;
  for (int i = 0; i < reg.count; ++i) {
    if (std::string_view(reg.entry[i].file_name.data()) == edited.file_name.data()) return i;
  }
  return -1;
}

// The document list's run: the package it reads and the windows it shows.
struct ReviewScreen {
  const PackageLocation& package;
  int list_handle;
  int list_win;
  int document_win;
};

// The chosen entry's viewer, shown again after an edit; the ending that
// takes the user back to the list or out of the program.
Ending view_entry(const ReviewScreen& screen, int choice) {
  for (;;) {
    const RegisterEntry entry = reg.entry[choice];
    const Ending end = view_saved_document({.package = screen.package,
                                            .entry = entry,
                                            .first_entry = choice == 0,
                                            .window = screen.document_win,
                                            .document = document});
    if (end == Ending::DELETE_ENTRY) {
      tell_deletion(delete_saved_document(screen.package, reg, choice), entry);
      list_register_items(reg, items);
    }
    if (end != Ending::EDIT_ENTRY) return end;
    const std::optional<Ending> edited =
        edit_saved_document(screen.package, entry, screen.document_win);
    if (!edited) continue;
    if (leaves_program(*edited)) return *edited;
    if ((choice = reload_register(screen.package, entry)) < 0) return Ending::BACK;
  }
}

// The list until the user leaves; returns the exit code.
int run_list(const ReviewScreen& screen) {
  for (;;) {
    // D works, and says so, only while there is a deleted document to show.
    const bool deleted = any_deleted_documents(screen.package);
    bind_list_exits(list, REGISTER_LIST);
    if (!deleted) list.other_key = key::NO_OTHER_KEY;
    win_footer(screen.list_win, deleted ? DELETED_HINT : "", colour::CYAN_ON_BLUE, NO_SHOW);
    int choice = -1;
    const int run = run_list(screen.list_handle, REGISTER_LIST, &choice);
    if (choice == MENU_OTHER_KEY) {
      if (run_deleted_list(screen.package)) reload_list(screen.package);
      continue;
    }
    if (run == -1 || choice < 0) return EXIT_TO_MENU;
    win_hide(screen.list_win);
    const Ending end = view_entry(screen, choice);
    if (leaves_program(end)) return exit_code_of(end);
  }
}

// An empty register says so; while deleted/ holds a document, D there opens
// their list, so that the last one deleted is not out of reach. True once
// a restore gave the register a line.
bool restored_into_empty_register(const PackageLocation& package) {
  while (any_deleted_documents(package)) {
    const int k = ask_message("No saved documents.", "Press D for the deleted documents.",
                              "Press any other key to continue");
    if (k != 'd' && k != 'D') return false;
    if (run_deleted_list(package) && reload_list(package) && reg.count > 0) return true;
    show_legend(LEGEND_BLANK);  // the deleted list's legend goes with it
  }
  show_message("No saved documents.");
  return false;
}

// The screen part of the run: returns the exit code, with `failure` set to
// what standard error must say once the screen is closed.
int run_screen(const StartedProgram& started, std::string& failure) {
  open_title_band(started.subtitle);
  // The bar comes last, over the list, unless the message of an empty
  // register needs it first.
  const bool bar_first = reg.count == 0;
  if (bar_first) create_legend_bar();
  if (bar_first && !restored_into_empty_register(started.package)) return EXIT_TO_MENU;
  const int list_win = create_list_window();
  const int list_handle = list_win == -1 ? -1 : open_list(list_win);
  if (list_handle == -1) {
    failure = "cannot open the document list";
    return EXIT_PACKAGE;
  }
  win_spec document_spec = document_window_spec();
  const int document_win = win_create(-1, nullptr, &document_spec, NO_SHOW);
  if (!bar_first) create_legend_bar();
  return run_list({.package = started.package,
                   .list_handle = list_handle,
                   .list_win = list_win,
                   .document_win = document_win});
}

}  // namespace

int run_review(const StartedProgram& started) {
  const std::string path = register_path(started.package);
  if (!load_register(path, reg)) {
    report_unreadable("rev_qlo", path, REGISTER_FILE);
    return EXIT_PACKAGE;
  }
  list_register_items(reg, items);
  std::string failure;
  const int code = close_program(run_screen(started, failure));
  if (!failure.empty()) std::fprintf(stderr, "rev_qlo: %s\n", failure.c_str());
  return code;
}
