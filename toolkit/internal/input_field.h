// Inside the toolkit: the line editor as the forms use it.
#pragma once

#include "toolkit/internal/toolkit_only.h"

#include <functional>
#include <string_view>

// width cells of text from (row, col), padded with blanks, every character
// in attr and control codes shown as glyphs.
void draw_text_cells(int win, int row, int col, std::string_view text, int width, int attr);

// How a form's text field ends: exit_key empties the text; a key `ends`
// accepts (the form's ends_on) leaves it as it stands. With at_end the
// cursor starts after the text, as after End. edited, when set, is called
// after every key that changed the text.
struct FormFieldKeys {
  int exit_key = 27;
  bool (*ends)(int key) = nullptr;
  bool at_end = false;
  std::function<void()> edited{};
};

// win_edit in form mode for a field of maxlen characters (0 included): returns
// 9, 13, 301, exit_key or a key that ends the form.
int edit_form_field(int win, int row, int col, int maxlen, int width, char* buf, int attr, FormFieldKeys keys);
