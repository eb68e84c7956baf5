// The review program's start-up and its main loop over the saved-document
// list.
#include "review/review.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "frame/file_report.h"
#include "frame/register.h"
#include "frame/screen_frame.h"
#include "frame/startup.h"
#include "output/message_box.h"
#include "output/program_end.h"
#include "review/deletion.h"
#include "review/register_items.h"
#include "review/saved_viewer.h"
#include "toolkit/pick_list.h"
#include "toolkit/title.h"
#include "toolkit/window.h"

namespace {

constexpr int LIST_ROWS = 14;

// The program's tables live for the whole run.
Register reg;
LineTable document;
menu_spec list;

int create_list_window() {
  win_spec spec = list_window_spec(ListProgram::rev_qlo);
  const int win = win_create(-1, nullptr, &spec, 0);
  const title_spec title = window_title("<< Work with Existing Document >>");
  win_title(win, &title, 2);
  return win;
}

bool open_list(int win) {
  list = list_menu_spec(win, static_cast<std::int16_t>(std::min<int>(reg.count, LIST_ROWS)), 73);
  return menu_open(&list, reg.items.data()) != -1;
}

[[noreturn]] void fail_after_screen(const std::string& what) {
  close_program(EXIT_PACKAGE);
  std::fprintf(stderr, "rev_qlo: %s\n", what.c_str());
  std::exit(EXIT_PACKAGE);
}

[[noreturn]] void run_list(int list_win, int document_win) {
  for (;;) {
    show_legend(LEGEND_REGISTER_LIST);
    int choice = -1;
    if (menu_run(&choice) == -1 || choice < 0) leave_review(EXIT_TO_MENU);
    win_hide(list_win);
    const ViewEnd end = view_saved_document(document_win, reg.entry[choice], choice == 0, document);
    if (end == ViewEnd::delete_entry && !delete_saved_document(reg, choice))
      fail_after_screen("cannot rewrite " + file_path(PackageFile::register_file, REGISTER_NAME));
  }
}

}  // namespace

void leave_review(int code) { std::exit(close_program(code)); }

int run_review() {
  const std::string register_path = file_path(PackageFile::register_file, REGISTER_NAME);
  if (!load_register(register_path, reg)) {
    report_unreadable("rev_qlo", register_path);
    return EXIT_PACKAGE;
  }
  list_register_items(reg);
  open_title_band();
  if (reg.count == 0) {
    create_legend_bar();
    show_message("No saved documents.");
    leave_review(EXIT_TO_MENU);
  }
  const int list_win = create_list_window();
  if (list_win == -1 || !open_list(list_win)) fail_after_screen("cannot open the document list");
  win_spec document_spec = document_window_spec();
  const int document_win = win_create(-1, nullptr, &document_spec, 0);
  create_legend_bar();
  run_list(list_win, document_win);
}
