// Inside the toolkit: the line editor as the forms use it.
#pragma once

#include <string_view>

// width cells of text from (row, col), padded with blanks, every character
// in attr and control codes shown as glyphs.
void draw_text_cells(int win, int row, int col, std::string_view text, int width, int attr);

// win_edit in form mode for a field of maxlen characters (0 included): returns
// 9, 13, 301 or exit_key, which empties the text.
int edit_form_field(int win, int row, int col, int maxlen, int width, char* buf, int attr, int exit_key);
