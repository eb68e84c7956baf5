// The view of a document on the document window: which lines it shows and
// the moves over them, shared by pre_qlo's viewer and rev_qlo's. The view is
// as tall as the window; row r shows line top() + r from column 4.
#pragma once

#include "document_screens/view_range.h"
#include "document_screens/viewer_keys.h"
#include "storage/line_file.h"
#include "toolkit/input.h"
#include "toolkit/key_table.h"
#include "toolkit/output.h"

class DocumentView {
 public:
  // The document is read at each move, so a table filled anew (an edit
  // assembled again) is shown from its first page on.
  DocumentView(int win, const LineTable& document) : win_(win), document_(&document) {}

  // The first page written into the window's buffer only: a window about to
  // be opened then never shows what it held before.
  void prepare_first_page();
  // The first page, shown.
  void first_page();
  // A key of the view moves (VIEW_MOVES) is carried out: true. Any other
  // key: false, nothing done.
  bool move(int key);
  // Reads keys, carrying out the moves, until one that `keys` binds to a
  // command of the viewer's own; keys the table leaves alone are passed over.
  template <typename Keys>
  ViewerCommand next_command(const Keys& keys) {
    for (;;) {
      const int k = win_getkey(win_, WAIT_FOR_KEY, nullptr, NO_ECHO);
      const auto command = action_for(keys, k);
      if (command == ViewerCommand::MOVE) {
        move(k);
      } else if (command) {
        return *command;
      }
    }
  }
  // The first line shown (from 0).
  int top() const { return view_.top; }

 private:
  int rows() const;
  void put_line(int row, int index, RefreshMode refresh);
  void scroll_one(ScrollDir dir, int row, int index);
  void draw();

  int win_;
  const LineTable* document_;
  ViewRange view_;
};
