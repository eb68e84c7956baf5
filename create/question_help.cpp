// The help box: the questionnaire's help lines as written, left-aligned, in
// a shadowed box like the message box; the check keeps them to its size.
#include "create/question_help.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "document_screens/message_box.h"
#include "engine/interview_lines.h"
#include "toolkit/output.h"

namespace {

constexpr std::int16_t BOX_COLS = static_cast<std::int16_t>(HELP_WIDTH) + 4;

}  // namespace

void show_question_help(std::string_view help) {
  if (help.empty()) {
    show_message("There is no help for this question.");
    return;
  }
  const int lines =
      std::min<int>(HELP_LINES, static_cast<int>(std::count(help.begin(), help.end(), '\n')) + 1);
  const auto rows = static_cast<std::int16_t>(lines + 4);
  const int win = open_box(rows, BOX_COLS, static_cast<std::int16_t>(12 - rows / 2));
  if (win == -1) return;
  int row = 1;
  for (std::string_view rest = help; !rest.empty() && row <= lines; ++row) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    win_puts_at(win, row, 2, rest.substr(0, std::min(end, HELP_WIDTH)), 0);
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  const std::string_view press = "Press any key to continue";
  win_puts_at(win, lines + 2, (BOX_COLS - static_cast<int>(press.size())) / 2, press, 0);
  wait_and_close(win);
}
