// The document-choice loop: the catalogue list, then the information view
// for entry 0, or the interview, assembly and viewer for a document kind.
#include "create/document_choice.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "create/catalogue_keys.h"
#include "create/document_edit.h"
#include "create/document_making.h"
#include "create/interview_draft.h"
#include "document_screens/message_box.h"
#include "document_screens/program_end.h"
#include "document_screens/viewer.h"
#include "document_screens/viewer_keys.h"
#include "engine/interview.h"
#include "program_screen/screen_frame.h"
#include "storage/line_file.h"
#include "storage/startup.h"
#include "toolkit/pick_list.h"
#include "toolkit/title.h"
#include "toolkit/window.h"

namespace {

// The program-wide tables: filled anew by each choice.
LineTable document;
LineTable questionnaire;
InterviewTables interview;
menu_spec catalogue_list;
std::array<menu_item, CATALOGUE_ENTRIES + 1> catalogue_items;  // item i: entry i's title

struct Windows {
  int list = -1;
  int document = -1;
};

// The catalogue's list stands in the main window narrowed to its titles.
win_spec catalogue_window_spec() {
  win_spec spec = main_window_spec();
  spec.cols = 72;
  spec.left = 4;
  return spec;
}

Windows create_windows() {
  Windows windows;
  win_spec list_spec = catalogue_window_spec();
  windows.list = win_create(-1, nullptr, &list_spec, NO_SHOW);
  put_window_title(windows.list, "<< Create New Document >>", NO_SHOW);
  win_spec document_spec = document_window_spec();
  windows.document = win_create(-1, nullptr, &document_spec, NO_SHOW);
  create_legend_bar();
  return windows;
}

// The list's handle, or -1.
int open_catalogue_list(Catalogue& catalogue, int list_window) {
  for (int i = 0; i < catalogue.count; ++i)
    catalogue_items[i] = {catalogue.entry[i].title.data(), nullptr, nullptr};
  catalogue_items[catalogue.count] = {};
  catalogue_list = list_menu_spec(list_window, std::min<std::int16_t>(catalogue.count, 14), 70);
  bind_list_exits(catalogue_list, CATALOGUE_LIST);
  return menu_open(&catalogue_list, catalogue_items.data());
}

// An unreadable file leaves an empty table, never the one shown before. The
// loader leaves the table untouched when it cannot open the file, so an
// empty table after a failed load means the file could not be read.
bool load_fresh(const PackageLocation& package, PackageFile kind, const CatalogueEntry& entry,
                LineTable& table) {
  table.count = 0;
  const std::string path = package.path(kind, entry.file_name.data());
  if (load_lines(path, table, AUTHORED_FILE) == 0 && table.count == 0) {
    show_message(std::string(entry.file_name.data()) + " could not be read.");
    return false;
  }
  return true;
}

// The catalogue list's run: where it reads from and the windows it shows.
struct CatalogueScreen {
  const PackageLocation& package;
  const Catalogue& catalogue;
  Windows windows;
};

Ending show_information(const CatalogueScreen& screen) {
  INFO_VIEW.show_legend();
  load_fresh(screen.package, PackageFile::INFORMATION, screen.catalogue.entry[0], document);
  return run_viewer(screen.package, ViewerMode::INFORMATION, screen.windows.document, document,
                    nullptr);
}

// The interview of a kind, new or the one left unfinished that the user
// continues, which ends on its review when no answer is missing.
Ending create_document(const CatalogueScreen& screen, const CatalogueEntry& entry,
                       std::optional<Resumed> resumed) {
  if (!load_fresh(screen.package, PackageFile::QUESTIONNAIRE, entry, questionnaire))
    return Ending::BACK;
  DocumentMaking making{.package = screen.package,
                        .kind = entry,
                        .questionnaire = questionnaire,
                        .tables = interview,
                        .document = document,
                        .document_window = screen.windows.document,
                        .draft = KeptDraft(screen.package, entry.file_name.data()),
                        .edited_from = std::nullopt};
  InterviewAnswers answers;
  if (resumed) {
    answers.kept = std::move(resumed->kept);
    answers.keep_from_start = true;
    making.edited_from = std::move(resumed->edited_from);
    making.draft = std::move(resumed->draft);
  }
  if (!making.run_interview(answers)) return Ending::BACK;
  return view_interview_document(making, std::move(answers));
}

// The kind chosen from the catalogue: its drafts left behind are offered
// first, each in turn.
Ending create_chosen(const CatalogueScreen& screen, const CatalogueEntry& entry) {
  return create_document(
      screen, entry, offer_unfinished(screen.package, screen.catalogue, [&](const LeftDraft& left) {
        return left.kind == &entry;
      }));
}

// At the start every draft left behind is offered in turn, before the
// catalogue; nullopt unless one ended the program.
std::optional<Ending> continue_left_drafts(const CatalogueScreen& screen) {
  std::vector<LeftDraft> drafts = drafts_left(screen.package, screen.catalogue);
  if (!drafts.empty()) win_hide(screen.windows.list);
  for (LeftDraft& left : drafts) {
    std::optional<Resumed> resumed = offer_left(screen.package, left);
    if (!resumed) continue;
    const Ending end = create_document(screen, *left.kind, std::move(resumed));
    if (leaves_program(end)) return end;
  }
  return std::nullopt;
}

// The catalogue list until the user leaves; returns the exit code.
int run_list(const PackageLocation& package, Catalogue& catalogue) {
  const CatalogueScreen screen{
      .package = package, .catalogue = catalogue, .windows = create_windows()};
  if (screen.windows.list == -1 || screen.windows.document == -1) return EXIT_PACKAGE;
  const int list = open_catalogue_list(catalogue, screen.windows.list);
  if (list == -1) return EXIT_PACKAGE;
  if (const auto end = continue_left_drafts(screen)) return exit_code_of(*end);
  for (;;) {
    int choice = -1;
    run_list(list, CATALOGUE_LIST, &choice);
    if (choice < 0 || choice >= catalogue.count) return EXIT_TO_MENU;
    win_hide(screen.windows.list);
    const Ending end =
        choice == 0 ? show_information(screen) : create_chosen(screen, catalogue.entry[choice]);
    if (leaves_program(end)) return exit_code_of(end);
  }
}

}  // namespace

int run_document_choice(const PackageLocation& package, Catalogue& catalogue) {
  return close_program(run_list(package, catalogue));
}
