// Key input and the one-line editor.
#include "toolkit/input.h"

#include <cstdlib>

#include "toolkit/cells.h"
#include "toolkit/internal/input_field.h"
#include "toolkit/input_line.h"
#include "toolkit/keys.h"
#include "toolkit/internal/kit_keys.h"
#include "toolkit/output.h"
#include "toolkit/window.h"

namespace {

bool echoed(int k) {
  return k == key::BACKSPACE || k == key::TAB || k == key::LINE_FEED || k == key::ENTER ||
         (k >= key::SPACE && k <= 255);
}

void draw_field(int win, int row, int col, const LineEditor& ed, int attr) {
  draw_text_cells(win, row, col, ed.shown(), ed.width(), attr);
  win_move(win, row, col + ed.column(), NO_REFRESH);
  win_refresh(win);
}

void changed(const FormFieldKeys& keys) {
  if (keys.edited) keys.edited();
}

// The keys that change the text; false for any other key.
bool erase_key(LineEditor& ed, int k, const FormFieldKeys& keys) {
  if (k != key::BACKSPACE && k != key::DEL) return false;
  if (k == key::BACKSPACE ? ed.backspace() : ed.del()) changed(keys);
  return true;
}

// The cursor keys every editor handles alike; false for any other key.
bool move_key(LineEditor& ed, int k) {
  switch (k) {
    case key::LEFT:
      ed.left();
      return true;
    case key::RIGHT:
      ed.right();
      return true;
    case key::HOME:
      ed.home();
      return true;
    case key::END:
      ed.end();
      return true;
    default: return false;
  }
}

// The editor's loop; in form mode it returns the key that leaves the field.
int edit_line(int win, int row, int col, int maxlen, int width, char* buf, int attr, IdleFn idle,
              bool form, const FormFieldKeys& keys) {
  const int exit_key = keys.exit_key;
  LineEditor ed(buf, maxlen, width);
  if (keys.at_end) ed.end();
  bool poll = !form && idle != nullptr;
  for (;;) {
    ed.scroll();
    draw_field(win, row, col, ed, attr);
    int k = kit_read_key(poll ? 0 : 1);
    if (k == key::NONE) {
      if (poll) idle();
      continue;
    }
    if (k >= key::SPACE && k <= 255) {
      if (ed.insert(static_cast<unsigned char>(k))) changed(keys);
      continue;
    }
    // A key the form ends on leaves the text as it stands, even the exit
    // key, so that a form which asks before it is left can come back to it.
    if (form && keys.ends != nullptr && keys.ends(k)) return k;
    if (form && k == exit_key) {
      ed.clear();
      return exit_key;
    }
    if (erase_key(ed, k, keys) || move_key(ed, k)) continue;
    if (form && (k == key::TAB || k == key::SHIFT_TAB || k == key::ENTER)) return k;
    if (!form && k == key::ENTER) return ed.length();
    if (!form && k == key::ESCAPE) {
      ed.clear();
      return 0;
    }
  }
}

}  // namespace

// Control codes are drawn as glyphs, so that a text handed in with one keeps
// every character in its own cell.
void draw_text_cells(int win, int row, int col, std::string_view text, int width, int attr) {
  int saved_raw = tk_raw_ctrl;
  tk_raw_ctrl = 1;
  int cell_attr = attr & 0xFF00;
  for (int i = 0; i < width; ++i) {
    auto at = static_cast<std::size_t>(i);
    int ch = at < text.size() ? static_cast<unsigned char>(text[at]) : ' ';
    win_putc_at(win, row, col + i, ch | cell_attr, NO_REFRESH);
  }
  tk_raw_ctrl = saved_raw;
}

int edit_form_field(int win, int row, int col, int maxlen, int width, char* buf, int attr, FormFieldKeys keys) {
  return edit_line(win, row, col, maxlen, width, buf, attr, nullptr, true, keys);
}

int win_getkey(int win, KeyWait wait, IdleFn idle, KeyEcho echo) {
  bool poll = wait == NO_WAIT || idle != nullptr;
  int k = kit_read_key(poll ? 0 : 1);
  while (k == key::NONE && wait != NO_WAIT) {
    if (idle != nullptr) idle();
    k = kit_read_key(0);
  }
  if (echo != NO_ECHO && echoed(k)) win_putc(win, k, REFRESH);
  return k;
}

int win_edit(int win, int row, int col, int maxlen, int width, char* buf, int attr, IdleFn idle,
             int exit_key) {
  return edit_line(win, row, col, std::abs(maxlen), width, buf, attr, idle, maxlen < 0, {.exit_key = exit_key});
}
