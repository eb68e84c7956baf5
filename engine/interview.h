// The questionnaire interpreter: walks a questionnaire line by line, asks each
// question through the dialogs, and fills the answer table and the part list.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "storage/line_file.h"

inline constexpr int ANSWER_ENTRIES = 50;
inline constexpr int ANSWER_STORE = 2000;
inline constexpr int PART_ENTRIES = 100;
inline constexpr int ANSWER_MAXLEN = 60;  // the answer dialog's field
inline constexpr int CHOICE_OPTIONS = 8;
inline constexpr int CONTINUATION_LINES = 16;

struct AnswerEntry {
  std::int32_t number = 0;
  char* text = nullptr;  // into the answer store
};

// How a line of the questionnaire put a part on the part list.
enum class PartCause : std::uint8_t {
  EVERY_DOCUMENT,  // a part line, "#n", outside or inside an "#if" block
  YES,             // a yes/no question answered yes
  OPTION,          // the option chosen at a part choice
};

// Why part[i] is on the part list; lines are indexes into the questionnaire's
// line table. Kept beside the part list so that the list itself stays as the
// merge reads it.
struct PartOrigin {
  std::int16_t line = -1;         // the line that added the part
  std::int16_t option_line = -1;  // for an option: the chosen option's line
  // The "#if" block the line stands in: the index on the part list of the
  // part that opened it; -1 outside any block.
  std::int16_t condition = -1;
  PartCause cause = PartCause::EVERY_DOCUMENT;
};

struct InterviewTables {
  std::array<AnswerEntry, ANSWER_ENTRIES> answer{};
  std::int16_t answer_count = 0;
  std::array<char, ANSWER_STORE> store{};
  std::array<std::int32_t, PART_ENTRIES> part{};
  std::int16_t part_count = 0;
  int interview_active = 0;
  std::array<PartOrigin, PART_ENTRIES> part_origin{};  // part_origin[i] for part[i]
};

// One option of a choice: its text and the continuation lines under it, each
// already taken from its first letter on.
struct ChoiceOption {
  std::string_view text;
  std::array<std::string_view, CONTINUATION_LINES> continuation{};
  int continuation_count = 0;
};

// How a question dialog ended.
enum class Reply {
  ACCEPT,     // Enter or Continue: the answer as it stands
  CANCEL,     // Ctrl-2, Escape or Cancel: the interview ends, nothing assembled
  BACK,       // PgUp: the question shown before this one, its answer in place
  KEEP_REST,  // F10: this answer, then every following answer in place up to
              // the first question that has none, which is shown
  REVIEW,     // F9: the walk ends, unanswered, for the review of the answers
};

// Where a question stands in the walk.
struct Asking {
  bool first = false;  // no question was shown before it: Back only rings the bell
  int answered = 0;    // questions answered before it on this path
  std::string_view help{};  // its help lines joined by '\n'; empty: none
};

// The three question dialogs; each opens with the answer in place (the
// question's earlier response, or the empty answer) and returns how it ended.
// The real dialogs are forms; tests script the replies.
class InterviewDialogs {
 public:
  virtual ~InterviewDialogs() = default;
  // buf holds the answer in place (empty when there is none) and has room for
  // maxlen + 1 bytes. With amount set the dialog repeats until typed_amount
  // takes the text, and leaves the amount as typed_amount keeps it.
  virtual Reply ask_text(const Asking& asking, std::string_view prompt, char* buf, int maxlen,
                         bool amount) = 0;
  // chosen holds the option in place (0 when none) and comes back as the
  // chosen option's index.
  virtual Reply ask_choice(const Asking& asking, std::string_view prompt,
                           std::span<const ChoiceOption> options, int& chosen) = 0;
  // yes holds the button in place (true when none).
  virtual Reply ask_yes_no(const Asking& asking, std::string_view prompt, bool& yes) = 0;
};

// One response of an interview, keyed by its question as the answer file
// keys it: "@12" a text or choice question with answer number 12, "!12" an
// amount question, "#7" a yes/no question with part number 7, and a part
// choice question by its first word as it stands ("#3/#4/#5"). The value is
// the answer text (PC bytes); for a choice the chosen option's text, or the
// text typed after its last option; for a yes/no question "yes" or "no"; for
// a part choice the chosen option's text, or its number 1..n.
struct Response {
  std::string key;
  std::string value;
  int line = 0;  // its line in an answer file; 0 when given in a dialog
};
using Responses = std::vector<Response>;

// A yes/no response's value: "yes" or "no" in any mix of cases; nothing for
// any other text.
std::optional<bool> yes_no_value(std::string_view value);

// A response that its question could not take, and why.
struct Refusal {
  Response response;
  std::string reason;
};

// The answers of an interview across its walks. The walk matches a question
// to the n-th response of its key in `kept` when it asks that key for the
// n-th time, and opens the question's dialog with that response in place.
struct InterviewAnswers {
  // Every response given or read, also those of questions that a changed
  // answer took off the path, so that going back again finds them.
  Responses kept{};
  // From the start, questions with a usable response take it without a
  // dialog (as after F10); the first without one is shown.
  bool keep_from_start = false;
  // Set once a dialog ended on Reply::back, and kept across the walks: the
  // user has been changing answers, not only giving them.
  bool went_back = false;
  // For a change from the review: the walk shows the question at this place
  // of the path with its answer in place, and takes every other question
  // with a usable response without a dialog, so that only the questions the
  // change brings onto the path are asked. -1: no such question.
  int review_at = -1;

  // Filled by the walk: each question of the completed (or cancelled) walk
  // with its response, in the order asked; what an answer file records.
  Responses asked{};
  std::vector<std::string> asked_prompts{};  // their prompts, in the same order
  bool review_requested = false;             // a dialog ended on Reply::review
  // Responses in `kept` that their question could not take (an amount that
  // fails the check, a part choice naming no option, a text too long).
  std::vector<Refusal> refused{};
  // The key and prompt of the question whose dialog cancelled the interview.
  std::string cancelled_key{};
  std::string cancelled_prompt{};
  // Called with `kept` whenever an answer changed it (a new answer, or one
  // answered anew), so that the answers can be kept as they are given.
  std::function<void(const Responses& kept)> on_change{};
};

// Walks the questionnaire; tables.interview_active is 1 when it was completed
// and 0 when a question was cancelled. Back (a dialog's Reply::back) replays
// the questionnaire from the start with the responses given so far, taking
// them without a dialog up to the question before the one shown, so a changed
// answer that opens or closes a branch asks exactly the questions of the new
// path. No questionnaire can overrun a table: a question whose answer or part
// no longer fits is passed over without a dialog (its option lines still
// consumed), a choice shows at most 8 options and 16 continuation lines under
// each, and maxlen shrinks to the room left in the answer store.
void run_interview(const LineTable& questionnaire, InterviewTables& tables,
                   InterviewDialogs& dialogs, InterviewAnswers& answers);

// An interview with no earlier responses.
void run_interview(const LineTable& questionnaire, InterviewTables& tables,
                   InterviewDialogs& dialogs);
