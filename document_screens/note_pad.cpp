// The note pad on screen: a ten-row window over the lower part of the
// document, its key loop, help and printing. The text itself lives in
// NotePadText; this file only keeps the view on it.
#include "document_screens/note_pad.h"

#include <fcntl.h>

#include <cerrno>

#include <array>
#include <string>
#include <string_view>

#include "document_screens/message_box.h"
#include "document_screens/note_pad_file.h"
#include "document_screens/note_pad_text.h"
#include "document_screens/print.h"
#include "document_screens/printer.h"
#include "document_screens/view_border.h"
#include "document_screens/view_range.h"
#include "program_screen/colours.h"
#include "program_screen/key_bindings.h"
#include "program_screen/pc_text.h"
#include "program_screen/screen_frame.h"
#include "storage/file_read.h"
#include "storage/register.h"
#include "toolkit/form.h"
#include "toolkit/input.h"
#include "toolkit/key_table.h"
#include "toolkit/keys.h"
#include "toolkit/kit.h"
#include "toolkit/output.h"
#include "toolkit/title.h"
#include "toolkit/window.h"

namespace {

constexpr int ROWS = 10;
constexpr int COLS = 73;
constexpr std::uint16_t PAD_ATTR = colour::WHITE_ON_RED;
constexpr std::uint16_t PAD_FRAME_ATTR = colour::CYAN_ON_RED;
constexpr std::int16_t YES_NO_GROUP = 888;

// The note pad's commands, each beside what its line of the help text says
// it does. Typing, the other keys the pad takes, has no line of its own.
enum class PadCommand { BACK, HELP, PRINT, CLEAR, ERASE, NEW_LINE };

// The pad covers the legend rows: its commands are named on its bottom
// border, each cell's keys before its action ("F1 Help"); Backspace and
// Enter, which edit the text, are named in the help only.
struct PadKey : Binding<PadCommand> {
  std::string_view help;
};

constexpr std::array<PadKey, 6> PAD_KEYS{{
    {{{key::F1}, PadCommand::HELP, {"Help", "F1"}}, "Display help menu"},
    {{{key::F2}, PadCommand::BACK, {"Material", "F2"}},
     "Toggle back and forth between material and note pad"},
    {{{key::F3}, PadCommand::PRINT, {"Print", "F3"}}, "Print note pad"},
    {{{key::F10}, PadCommand::CLEAR, {"Clear", "F10"}}, "Clear note pad (erase it for good!)"},
    {{{key::BACKSPACE}, PadCommand::ERASE},
     "Delete last character entered; may wrap to previous line"},
    {{{key::ENTER}, PadCommand::NEW_LINE}, "Starts a new line in the note pad"},
}};

static_assert(cells_name_their_keys(PAD_KEYS));

// " F1 Help  F2 Material  F3 Print  F10 Clear "
std::string key_names() {
  std::string names;
  for (const PadKey& k : PAD_KEYS) {
    if (k.cell.action.empty()) continue;
    names += ' ';
    names += k.cell.keys;
    names += ' ';
    names += k.cell.action;
    names += ' ';
  }
  return names;
}

// "F10          -> Clear note pad (erase it for good!)": the key's name in
// capitals and the arrows of all the lines in one column.
consteval PcText help_line(const PadKey& k) {
  constexpr std::size_t ARROW_COL = 13;
  PcText line;
  for (char c : key_legend_name(*k.keys.begin()))
    line.bytes[line.size++] = static_cast<char>(fold_letter(c));
  while (line.size < ARROW_COL) line.bytes[line.size++] = ' ';
  append_pc(line, "-> ");
  append_pc(line, k.help);
  return line;
}

consteval std::array<PcText, PAD_KEYS.size()> key_help() {
  std::array<PcText, PAD_KEYS.size()> lines;
  for (std::size_t i = 0; i < PAD_KEYS.size(); ++i) lines[i] = help_line(PAD_KEYS[i]);
  return lines;
}

constexpr auto KEY_HELP = key_help();

constexpr std::array<std::string_view, 16> help_text() {
  std::array<std::string_view, 16> text = {
      "                 HELP FOR THE NOTE PAD UTILITY:",
      "",
  };
  std::size_t row = 2;
  for (const PcText& line : KEY_HELP) text[row++] = line.view();
  for (std::string_view line : {
           "",
           "This note pad automatically word wraps and is jagged ( non_right",
           "justified).  All printable characters are added to the end of the note",
           "pad regardless of where the view has been positioned. The same keys that",
           "are used to view the document displays are used to view the note pad.",
           "",
           "",
           "                    PRESS ANY KEY TO CONTINUE",
       }) {
    text[row++] = line;
  }
  return text;
}

constexpr std::array<std::string_view, 16> HELP = help_text();

struct PrintBox {
  int win = -1;
  std::uint8_t yes = 0;
  std::uint8_t no = 0;
  choice_field yes_field{.value = &yes, .label = "Yes", .label_attr = PAD_ATTR, .mark_attr = PAD_ATTR,
                         .row = 3, .col = 7, .group = YES_NO_GROUP};
  choice_field no_field{.value = &no, .label = "No", .label_attr = PAD_ATTR, .mark_attr = PAD_ATTR,
                        .row = 4, .col = 7, .group = YES_NO_GROUP};
  form_spec form;
};

// Everything the note pad keeps for the run.
struct NotePad {
  NotePadText text;
  // Of the package it was loaded from: the write-back at the end, which a
  // signal may start, goes there.
  std::string path;
  std::string register_path;
  NotePadOrigin origin;  // what the pad and its file were at the first opening
  bool loaded = false;
  bool view_moved = false;
  int win = -1;
  int help_win = -1;
  ViewRange view;  // view.top on row 0
  PrintBox print;
};

// Made at its first use: a table at namespace scope has its text zeroed by
// the start-up code, some 20 KiB written whether or not the pad is opened.
NotePad& pad() {
  static NotePad made;
  return made;
}

int row_of(int line) { return line - pad().view.top; }

win_spec pad_window_spec(std::int16_t rows, std::int16_t cols, std::int16_t top, std::int16_t left,
                         FrameStyle frame) {
  return win_spec{.rows = rows,
                  .cols = cols,
                  .top = top,
                  .left = left,
                  .attr = PAD_ATTR,
                  .frame_attr = PAD_FRAME_ATTR,
                  .frame = frame};
}

void create_print_box() {
  win_spec spec = pad_window_spec(6, 50, 5, 12, FRAME_SHADOW_RIGHT);
  PrintBox& box = pad().print;
  box.win = win_create(-1, nullptr, &spec, NO_SHOW);
  win_print_at(box.win, 1, 6, "Is printer ready on device PRN: ? ", PAD_ATTR, NO_REFRESH);
  box.form = form_spec{
      .entries = {{{FORM_RADIO_ON, &box.yes_field}, {FORM_RADIO, &box.no_field}, {FORM_END, {}}}},
      .spec = spec,
      .win = static_cast<std::int16_t>(box.win),
      .exit_key = key::EXIT_BY_ESCAPE,
      .delete_on_close = 0};
}

void create_windows() {
  win_spec help = pad_window_spec(19, 76, 4, 1, FRAME_SHADOW_RIGHT);
  pad().help_win = win_create(-1, nullptr, &help, NO_SHOW);
  win_spec note = pad_window_spec(ROWS, COLS, 14, 3, FRAME_DOUBLE);
  pad().win = win_create(-1, nullptr, &note, NO_SHOW);
  win_footer(pad().win, key_names().c_str(), PAD_FRAME_ATTR, NO_SHOW);
  put_window_title(pad().win, "<<< NOTE PAD         F1 -> HELP >>>", SHOW_OPENING, PAD_FRAME_ATTR);
  create_print_box();
}

void write_line(int line) {
  win_puts_at(pad().win, row_of(line), 0, pad().text.line(line), NO_REFRESH);
}

// Blank the rows and write the lines top..bottom; the cursor ends after the
// last line shown.
void repaint(bool refresh) {
  win_fill(pad().win, 0, 0, ROWS - 1, COLS - 1, ' ', NO_REFRESH);
  for (int line = pad().view.top; line <= pad().view.bottom; ++line) write_line(line);
  if (refresh)
    win_refresh(pad().win);
  else
    win_show(pad().win, SHOW);
}

// Every change of the view or of the text's length comes through here or
// through a move, so the arrows always tell whether lines lie beyond it.
void show_marks() { show_view_marks(pad().win, pad().view, pad().text.count()); }

// The view goes to the end of the text, where typing shows; true when its
// first line changed.
bool view_end() {
  const int top = pad().view.top;
  pad().view = view_last_page(pad().text.count(), ROWS);
  show_marks();
  return pad().view.top != top;
}

void load(const PackageLocation& package) {
  pad().path = package.path(PackageFile::NOTE_PAD, "note.pad");
  pad().register_path = register_path(package);
  create_windows();
  pad().origin.disk = read_note_pad(pad().path);
  const int error = errno;
  if (pad().origin.disk)
    pad().text.load(*pad().origin.disk);
  else
    pad().text.clear();
  pad().origin.pad = pad().text.file_bytes();
  pad().loaded = true;
  kit_curs_set(CURSOR_BLOCK);
  view_end();
  repaint(false);
  if (!pad().origin.disk && kept_unread(error)) {
    show_message("note.pad could not be read:", read_refusal(error, NOTE_PAD_FILE));
  }
}

// Scrolling by a line moves the rows and writes the one new line; the other
// moves repaint the window.
void view_key(ListMove move) {
  pad().view_moved = true;
  kit_curs_set(CURSOR_HIDDEN);
  const ViewChange change = view_move(pad().view, move, pad().text.count(), ROWS);
  show_marks();
  switch (change) {
    case ViewChange::NONE:
      return;
    case ViewChange::LINE_BACK:
      win_scroll(pad().win, 1, SCROLL_DOWN, NO_REFRESH);
      write_line(pad().view.top);
      win_refresh(pad().win);
      return;
    case ViewChange::LINE_FORWARD:
      win_scroll(pad().win, 1, SCROLL_UP, NO_REFRESH);
      write_line(pad().view.bottom);
      win_refresh(pad().win);
      return;
    case ViewChange::PAGE:
      repaint(false);
      return;
  }
}

// The last line was broken in two: the moved word leaves the row above and
// starts the new last line, scrolling the window when it is full.
void show_wrap(int cursor_row, int cursor_col) {
  int old_row = cursor_row;
  if (view_end()) {
    win_scroll(pad().win, 1, SCROLL_UP, NO_REFRESH);
    --old_row;
  }
  const int kept = static_cast<int>(pad().text.line(pad().view.bottom - 1).size());
  win_fill(pad().win, old_row, kept, old_row, cursor_col, ' ', NO_REFRESH);
  write_line(pad().view.bottom);
  win_refresh(pad().win);
}

void type_character(char c) {
  int y = 0;
  int x = 0;
  win_getyx(pad().win, &y, &x);
  switch (pad().text.type(c)) {
    case NotePadText::Typed::REFUSED:
      kit_beep();
      break;
    case NotePadText::Typed::APPENDED:
      win_puts(pad().win, std::string_view(&c, 1), REFRESH);
      break;
    case NotePadText::Typed::WRAPPED:
      show_wrap(y, x);
      break;
    case NotePadText::Typed::REFLOWED:
      view_end();
      repaint(true);
      break;
  }
}

void new_line() {
  if (!pad().text.enter()) {
    kit_beep();
    return;
  }
  if (view_end()) win_scroll(pad().win, 1, SCROLL_UP, NO_REFRESH);
  write_line(pad().view.bottom);
  win_refresh(pad().win);
}

void erase() {
  switch (pad().text.backspace()) {
    case NotePadText::Erased::NOTHING:
      return;
    case NotePadText::Erased::CHARACTER:
      win_cursor_left(pad().win, NO_REFRESH);
      win_putc(pad().win, ' ', NO_REFRESH);
      win_cursor_left(pad().win, REFRESH);
      return;
    case NotePadText::Erased::LINE:
      if (view_end()) {
        win_scroll(pad().win, 1, SCROLL_DOWN, NO_REFRESH);
        write_line(pad().view.top);
      }
      write_line(pad().view.bottom);
      win_refresh(pad().win);
      return;
  }
}

// Before typing, Enter, Backspace and the keys without an action, the view
// goes back to the end of the text if the user had moved it.
void back_to_the_end() {
  if (!pad().view_moved) return;
  kit_curs_set(CURSOR_BLOCK);
  pad().view_moved = false;
  view_end();
  repaint(true);
}

void show_help() {
  kit_curs_set(CURSOR_HIDDEN);
  for (std::size_t i = 0; i < HELP.size(); ++i)
    win_puts_at(pad().help_win, static_cast<int>(i) + 1, 2, HELP[i], NO_REFRESH);
  win_hide(pad().win);
  win_raise(pad().help_win);
  win_getkey(pad().help_win, WAIT_FOR_KEY, nullptr, NO_ECHO);
  win_hide(pad().help_win);
  kit_curs_set(CURSOR_NORMAL);
  win_raise(pad().win);
}

void print_pad() {
  PrintBox& box = pad().print;
  win_show(box.win, SHOW);
  PrintOutcome printed;
  if (const OpenForm form(box.form); form.is_open()) {
    if (form.run() != -1 && box.yes == 1) printed = printer_send(pad().text.print_bytes());
  }
  win_hide(box.win);
  if (!printed) tell_print_failure("The note pad was not printed:", printed);
}

void clear_pad() {
  pad().view_moved = false;
  kit_curs_set(CURSOR_BLOCK);
  pad().text.clear();
  pad().view = {};
  show_marks();
  win_fill(pad().win, 0, 0, ROWS - 1, COLS - 1, ' ', NO_REFRESH);
  win_move(pad().win, 0, 0, NO_REFRESH);
  win_show(pad().win, SHOW);
}

}  // namespace

void note_pad_show(const PackageLocation& package) {
  if (!pad().loaded) load(package);
  win_show(pad().win, SHOW);
  pad().view_moved = true;
  for (bool open = true; open;) {
    const int k = win_getkey(pad().win, WAIT_FOR_KEY, nullptr, NO_ECHO);
    if (const auto move = action_for(VIEW_MOVES, k)) {
      view_key(*move);
      continue;
    }
    const auto command = action_for(PAD_KEYS, k);
    if (!command) {
      back_to_the_end();
      if (k >= 32 && k <= 126) type_character(static_cast<char>(k));
      continue;
    }
    switch (*command) {
      case PadCommand::HELP:
        show_help();
        break;
      case PadCommand::PRINT:
        print_pad();
        break;
      case PadCommand::CLEAR:
        clear_pad();
        break;
      case PadCommand::ERASE:
        back_to_the_end();
        erase();
        break;
      case PadCommand::NEW_LINE:
        back_to_the_end();
        new_line();
        break;
      case PadCommand::BACK:
        open = false;
        break;
    }
  }
  kit_curs_set(CURSOR_HIDDEN);
  win_hide(pad().win);
}

std::optional<NotePadWriteBack> note_pad_write_back(
    std::optional<std::chrono::milliseconds> bound) {
  if (!pad().loaded) return std::nullopt;
  // Under the register's lock (when there is a register), so that another
  // session's clearing away of leftovers never takes this temporary file.
  const RegisterLock lock(pad().register_path, O_RDONLY, bound);
  if (lock.fd() < 0 && errno == EWOULDBLOCK)
    return keep_note_pad_beside(pad().path, pad().text.file_bytes(), pad().origin);
  return write_back_note_pad(pad().path, pad().text.file_bytes(), pad().origin);
}
