// Answers a walk types: the same realistic ones on every path, so that an
// assembled document reads as one a client would get.
#include "engine/path_dialogs.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>
#include <utility>

#include "engine/amount.h"
#include "engine/question_layout.h"

namespace {

// The lower-cased prompt is tried against the table from the top and the first key found in it
// wins, so the specific keys must stay above the general ones. "Date of birth" holds both "birth"
// and "date" and gets March 14, 2015; with "date" first it would get June 1, 2027. A prompt that
// matches no key gets the letter phrase at the end.
std::string plausible_answer(std::string_view prompt) {
  std::string p(prompt);
  // tolower is undefined for negative values, so bytes above 127 have to arrive as unsigned char.
  std::transform(p.begin(), p.end(), p.begin(), [](unsigned char c) { return std::tolower(c); });
  const std::pair<const char*, const char*> table[] = {
      {"rate in percent", "6.5"},
      {"birth", "March 14, 2015"},
      {"telephone", "(217) 555-0143"},
      {"related", "aunt"},
      {"travelling", "Toronto, Ontario, Canada"},
      {"day of the month", "1st"},
      {"days", "30"},
      {"number of", "4"},
      {"last day", "July 31, 2027"},
      {"date", "June 1, 2027"},
      {"odometer", "48,210"},
      {"identification number", "1HGCM82633A004352"},
      {"make and model", "2019 Honda Accord LX"},
      {"address", "1450 Harbor Lane, Springfield, IL 62704"},
      {"city", "Springfield, Illinois"},
      {"state whose law", "Illinois"},
      {"name", "Jordan A. Ellis"},
      {"how long", "90 days"},
  };
  for (const auto& [key, answer] : table) {
    if (p.find(key) != std::string::npos) return answer;
  }
  return "the matter described in the letter of May 2, 2027";
}

constexpr const char* AMOUNTS[] = {"1,250.00", "350",          "12,500.50",
                                   "0.75",     "2,500,000.00", "999,999,999,999.99"};
constexpr const char* TYPED_OTHER = "the terms set out in a separate signed writing";

}  // namespace

// The reply is a member that the next call overwrites; the returned reference speaks only for the
// question just asked.
const ScriptedReply& PathReplies::operator()(const ScriptedQuestion& q) {
  // A dialog for no question of the file leaves its answer in place.
  reply_ = {.in_place = true};
  switch (q.kind) {
    case 'c':
      choice(q);
      break;
    case 'y':
      yes_no(q);
      break;
    default:
      text(q);
      break;
  }
  return reply_;
}

// A pending typed_line_ is used up here, so that the next text question is again found by its
// prompt. A question unknown to the script keeps the in-place reply set by operator().
void PathReplies::text(const ScriptedQuestion& asked) {
  const bool amount = asked.kind == 'a';
  const int maxlen = asked.maxlen;
  // The answer typed after a choice's last option is asked with its prompt.
  const int line = typed_line_ >= 0 ? std::exchange(typed_line_, -1) : locate(asked.prompt);
  const ScriptQuestion* q = question(line, asked.prompt);
  if (q == nullptr) return;
  if (amount != (q->kind == LineKind::AMOUNT_QUESTION))
    faults_.push_back({line, "asked with the wrong amount check"});
  if (maxlen != ANSWER_MAXLEN)
    faults_.push_back({line, "the answer store is nearly full: the field takes only " +
                                 std::to_string(maxlen) + " characters"});
  std::string answer =
      q->kind == LineKind::CHOICE_QUESTION ? TYPED_OTHER : plausible_answer(asked.prompt);
  if (amount) {
    // The counter starts at the walk's salt and wraps after six amounts: salt 4 types
    // 2,500,000.00, then 999,999,999,999.99, then 1,250.00.
    answer = AMOUNTS[amount_++ % std::size(AMOUNTS)];
    if (!amount_acceptable(answer)) faults_.push_back({line, "the typed amount is refused"});
  }
  reply_ = {.text = std::move(answer)};
}

void PathReplies::choice(const ScriptedQuestion& asked) {
  const std::span<const ChoiceOption> options = asked.options;
  const int line = locate(asked.prompt);
  const ScriptQuestion* q = question(line, asked.prompt);
  if (q == nullptr) return;
  // Count, text and number of continuation lines must all agree; the count is compared first, so
  // the loop never indexes past either list.
  bool same = options.size() == q->options.size();
  for (std::size_t j = 0; same && j < options.size(); ++j) {
    same = options[j].text == q->options[j].text &&
           options[j].continuation_count == q->options[j].continuation;
  }
  if (!same) faults_.push_back({line, "the interpreter reads other options than the file shows"});
  const ChoiceLayout layout = choice_layout(options);
  if (!layout.fits()) {
    faults_.push_back({line, "the options do not fit the dialog: the buttons would stand at row " +
                                 std::to_string(layout.button_row) + ", below its last row " +
                                 std::to_string(QUESTION_ROWS - 1)});
  }
  // The decision is taken even after a fault, so the walk goes on and its later questions are
  // checked too.
  const int chosen = decide(line, static_cast<int>(options.size()));
  // The last option of such a question is the one typed in. Its line is kept for the text dialog
  // that follows, and a walk that ends before that dialog shows up through typed_answer_pending().
  if (q->kind == LineKind::CHOICE_QUESTION && chosen == static_cast<int>(options.size()) - 1)
    typed_line_ = line;
  reply_ = {.chosen = chosen};
}

void PathReplies::yes_no(const ScriptedQuestion& asked) {
  const int line = locate(asked.prompt);
  // An unknown question is answered Yes without a recorded step, because the || stops before
  // decide(). Otherwise option 0 is Yes and 1 is No.
  reply_ = {.yes = question(line, asked.prompt) == nullptr || decide(line, 2) == 0};
}

// Prompts are views into the questionnaire's line table.
int PathReplies::locate(std::string_view prompt) const {
  // The prompt is found by address, not by content, so a copied prompt would give -1.
  // std::less_equal orders pointers into different arrays, which the plain operator does not
  // promise.
  const std::less_equal<const char*> le;
  for (int i = 0; i < table_.count; ++i) {
    const char* l = table_.line[static_cast<std::size_t>(i)];
    // The terminator's address counts as inside the line, so an empty prompt at a line's end is
    // still found.
    if (le(l, prompt.data()) && le(prompt.data(), l + std::strlen(l))) return i;
  }
  return -1;
}

const ScriptQuestion* PathReplies::question(int line, std::string_view prompt) {
  const auto it = script_.question_at.find(line);
  if (it == script_.question_at.end()) {
    faults_.push_back(
        {line, "a dialog for no question of the file: \"" + std::string(prompt) + "\""});
    return nullptr;
  }
  asked_.insert(line);
  last_asked_ = line;
  return &script_.questions[it->second];
}

// The number of steps so far is the position in the prefix. With prefix {1, 2} the first two
// decisions take 1 and 2, and the third and later ones take 0.
int PathReplies::decide(int line, int options) {
  const std::size_t k = steps_.size();
  const int chosen = k < prefix_.size() ? prefix_[k] : 0;
  steps_.push_back({line, options, chosen});
  return chosen;
}
