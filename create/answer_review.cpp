// The review list is a pick list in the main window, one row a question:
// its prompt cut to fit and its answer. A change is one walk that shows only
// the changed question and the questions its answer brings onto the path;
// after it the list comes back, until F10 or Escape closes it.
#include "create/answer_review.h"
#include "create/answer_review_keys.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "program_screen/screen_frame.h"
#include "toolkit/list_window.h"
#include "toolkit/pick_list.h"
#include "toolkit/title.h"
#include "toolkit/window.h"

namespace {

constexpr std::size_t PROMPT_COLS = 44;
constexpr std::size_t ANSWER_COLS = 26;
constexpr std::int16_t VISIBLE_ROWS = 14;

std::string shown_answer(const Response& r) {
  if (const std::optional<bool> yes = yes_no_value(r.value); yes && r.key.starts_with('#')) {
    return *yes ? "Yes" : "No";
  }
  return r.value.substr(0, ANSWER_COLS);
}

std::string row_text(std::string_view prompt, const Response& r) {
  std::string row(prompt.substr(0, PROMPT_COLS));
  row.resize(PROMPT_COLS + 2, ' ');
  return row + shown_answer(r);
}

constexpr int CLOSED = -1;

// The row chosen with Enter, or CLOSED for F10 and Escape; `complete` says
// that closing the list makes the document.
int review_list(const InterviewAnswers& answers, bool complete) {
  std::vector<std::string> rows;
  for (std::size_t i = 0; i < answers.asked.size(); ++i)
    rows.push_back(row_text(answers.asked_prompts[i], answers.asked[i]));
  if (rows.empty()) return CLOSED;
  const win_spec spec = main_window_spec();
  ListWindow box(spec);
  if (box.win() == -1) return CLOSED;
  put_window_title(box.win(), "<< Review of the Answers >>", NO_SHOW);
  menu_spec list = list_menu_spec(
      box.win(), std::min<std::int16_t>(static_cast<std::int16_t>(rows.size()), VISIBLE_ROWS),
      static_cast<std::int16_t>(spec.cols - 2));
  const ListKeys& keys = complete ? REVIEW_DONE : REVIEW;
  bind_list_exits(list, keys);
  int choice = CLOSED;
  if (box.open(list, rows)) run_list(box, keys, &choice);
  return choice >= 0 && choice < static_cast<int>(rows.size()) ? choice : CLOSED;
}

}  // namespace

void run_reviewed_interview(const LineTable& questionnaire, InterviewTables& tables,
                            InterviewDialogs& dialogs, InterviewAnswers& answers) {
  // Answers the user did not give in this walk, or went back over, are seen
  // once more as a whole before the document is made; a walk straight
  // through has nothing to review.
  bool review_at_end = !answers.kept.empty();
  for (;;) {
    run_interview(questionnaire, tables, dialogs, answers);
    review_at_end = review_at_end || answers.review_requested || answers.went_back;
    const bool complete = tables.interview_active == 1;
    if (!answers.review_requested && !(complete && review_at_end)) return;
    answers.review_at = review_list(answers, complete);
    // Closed: every answer in place, on to the first question without one,
    // or to the document when there is none.
    answers.keep_from_start = answers.review_at == CLOSED;
    if (answers.review_at == CLOSED && complete) return;
  }
}
