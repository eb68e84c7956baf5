// F1 in a question dialog: the question's help in a box over the dialog.
#pragma once

#include <string_view>

// Shows the help lines (joined by '\n') until a key is pressed, or says that
// the question has none; the dialog below comes back as it was.
void show_question_help(std::string_view help);
