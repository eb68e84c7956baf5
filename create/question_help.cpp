// The help box: the questionnaire's help lines as written, left-aligned, in
// a shadowed box like the message box; the check keeps them to its size.
#include "create/question_help.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "document_screens/message_box.h"
#include "engine/interview_lines.h"

namespace {

constexpr std::int16_t BOX_COLS = static_cast<std::int16_t>(HELP_WIDTH) + 4;

}  // namespace

void show_question_help(std::string_view help) {
  if (help.empty()) {
    show_message("There is no help for this question.");
    return;
  }
  std::vector<std::string_view> lines;
  for (std::string_view rest = help; lines.size() < HELP_LINES;) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    lines.push_back(rest.substr(0, std::min(end, HELP_WIDTH)));
    if (end == rest.size()) break;
    rest.remove_prefix(end + 1);
  }
  show_lines_box(lines, BOX_COLS, SpareCell::RIGHT);
}
