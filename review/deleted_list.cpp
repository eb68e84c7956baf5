// The list of deleted documents and the restore of the one chosen.
#include "review/deleted_list.h"
#include "review/document_list_keys.h"

#include <algorithm>
#include <string>
#include <vector>

#include "document_screens/message_box.h"
#include "program_screen/screen_frame.h"
#include "storage/deleted_documents.h"
#include "storage/deleted_folder.h"
#include "toolkit/list_window.h"
#include "toolkit/pick_list.h"
#include "toolkit/title.h"
#include "toolkit/window.h"

namespace {

// The main window's 16 rows and 75 columns, less the frame on each side, leave 14 rows of 73
// columns.
constexpr int LIST_ROWS = 14;
constexpr int ROW_WIDTH = 73;

// "   12  Lease for the flat", the number quillo restore takes first.
std::string row_of(const DeletedDocument& d) {
  // Right-aligns the stem in five columns, so "12" gets three blanks. The size test keeps the
  // unsigned subtraction from wrapping on a longer stem.
  std::string row = std::string(d.stem.size() < 5 ? 5 - d.stem.size() : 0, ' ') + d.stem + "  " +
                    (d.description.empty() ? "(no description)" : d.description);
  return row.substr(0, ROW_WIDTH);
}

// A negative number means failure, with the reason in error. Otherwise number is the one given now
// and had the earlier one: had 12 and number 15 report document 15 and that 12 is taken again.
// When had is negative, the stem stands in for it.
void tell_restoration(const Restoration& r, const std::string& stem) {
  if (r.number < 0) return show_message("The document was not restored:", r.error + ".");
  const std::string as = std::to_string(r.number);
  if (r.number == r.had) return show_message("Document " + as + " is back in the list.");
  show_message("Restored as document " + as + ":",
               "number " + (r.had < 0 ? stem : std::to_string(r.had)) + " is taken again.");
}

// The chosen row's index, or -1 for Escape.
int choose(const std::vector<std::string>& rows) {
  ListWindow box(main_window_spec());
  if (box.win() == -1) return -1;
  put_window_title(box.win(), "<< Deleted Documents >>", SHOW_OPENING);
  menu_spec list = list_menu_spec(
      box.win(), static_cast<std::int16_t>(std::min<int>(static_cast<int>(rows.size()), LIST_ROWS)),
      ROW_WIDTH);
  // The same DELETED_LIST table must go to run_list below, so that the exits bound here are the
  // ones it interprets.
  bind_list_exits(list, DELETED_LIST);
  int choice = -1;
  // A box that does not open leaves choice at -1, and a result of -1 from run_list discards
  // whatever row it had stored.
  if (box.open(list, rows) && run_list(box, DELETED_LIST, &choice) == -1) choice = -1;
  return choice;
}

}  // namespace

bool any_deleted_documents(const PackageLocation& package) {
  return !deleted_documents(package).empty();
}

bool run_deleted_list(const PackageLocation& package) {
  const std::vector<DeletedDocument> deleted = deleted_documents(package);
  if (deleted.empty()) {
    show_message("There are no deleted documents.");
    return false;
  }
  std::vector<std::string> rows;
  for (const DeletedDocument& d : deleted) rows.push_back(row_of(d));
  const int choice = choose(rows);
  if (choice < 0) return false;
  // The rows were built in the order of deleted, so the chosen row is also the index here.
  const std::string& stem = deleted[static_cast<std::size_t>(choice)].stem;
  const Restoration restored = restore_deleted(package, stem);
  tell_restoration(restored, stem);
  return restored.number >= 0;
}
