// The questionnaire interpreter: walks a questionnaire line by line, asks each
// question through the dialogs, and fills the answer table and the part list.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "frame/line_file.h"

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

struct InterviewTables {
  std::array<AnswerEntry, ANSWER_ENTRIES> answer{};
  std::int16_t answer_count = 0;
  std::array<char, ANSWER_STORE> store{};
  std::array<std::int32_t, PART_ENTRIES> part{};
  std::int16_t part_count = 0;
  int interview_active = 0;
};

// One option of a choice: its text and the continuation lines under it, each
// already taken from its first letter on.
struct ChoiceOption {
  std::string_view text;
  std::array<std::string_view, CONTINUATION_LINES> continuation{};
  int continuation_count = 0;
};

// The three question dialogs. Each returns true when accepted, false when the
// user cancelled. The real dialogs are forms; tests script the answers.
class InterviewDialogs {
 public:
  virtual ~InterviewDialogs() = default;
  // buf is emptied by the caller and holds maxlen + 1 bytes. With amount set
  // the dialog repeats until the text passes amount_acceptable.
  virtual bool ask_text(std::string_view prompt, char* buf, int maxlen, bool amount) = 0;
  // chosen starts at 0 and comes back as the chosen option's index.
  virtual bool ask_choice(std::string_view prompt, std::span<const ChoiceOption> options,
                          int& chosen) = 0;
  // yes starts true.
  virtual bool ask_yes_no(std::string_view prompt, bool& yes) = 0;
};

// Walks the questionnaire; tables.interview_active is 1 when it was completed
// and 0 when a question was cancelled. No questionnaire can overrun a table:
// a question whose answer or part no longer fits is passed over without a
// dialog (its option lines still consumed), a choice shows at most 8
// options and 16 continuation lines under each, and maxlen shrinks to the
// room left in the answer store.
void run_interview(const LineTable& questionnaire, InterviewTables& tables,
                   InterviewDialogs& dialogs);
