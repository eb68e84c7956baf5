// The interview: the questionnaire walked from top to bottom, one dialog per
// question, answers into the answer store and part numbers onto the part list.
#include "create/interview.h"

#include <algorithm>
#include <cstring>

#include "create/interview_lines.h"

namespace {

class Walk {
 public:
  Walk(const LineTable& q, InterviewTables& t, InterviewDialogs& d) : q_(q), t_(t), d_(d) {}

  void run() {
    t_.answer_count = 0;
    t_.part_count = 0;
    t_.interview_active = 1;
    while (at_ < q_.count && t_.interview_active == 1) step(line(at_++));
  }

 private:
  std::string_view line(int i) const { return q_.line[i]; }

  void step(std::string_view l) {
    switch (classify_line(l)) {
      case LineKind::condition: condition(l); break;
      case LineKind::text_question: text_question(l, false); break;
      case LineKind::amount_question: text_question(l, true); break;
      case LineKind::choice_question: choice_question(l); break;
      case LineKind::yes_no_question: yes_no_question(l); break;
      case LineKind::part_switch: add_part(read_number(l.substr(1))); break;
      case LineKind::part_choice_question: part_choice_question(l); break;
      case LineKind::end_condition:
      case LineKind::none: break;
    }
  }

  void condition(std::string_view l) {
    // The character after "#if" is passed over unread.
    const std::int32_t n = read_number(l.size() > 4 ? l.substr(4) : std::string_view{});
    const auto parts = std::span(t_.part).first(static_cast<std::size_t>(t_.part_count));
    if (std::find(parts.begin(), parts.end(), n) != parts.end()) return;
    // Blocks do not nest: the first "#endif" ends the skip.
    while (at_ < q_.count && !line(at_).starts_with("#endif")) ++at_;
    if (at_ < q_.count) ++at_;
  }

  // Sets up the next answer slot, emptied; false when the table or the store
  // is full. maxlen_ is what still fits of the 60 characters.
  bool open_slot(std::string_view l) {
    const int n = t_.answer_count;
    if (n >= ANSWER_ENTRIES) return false;
    char* text = t_.store.data();
    if (n > 0) text = t_.answer[n - 1].text + std::strlen(t_.answer[n - 1].text) + 1;
    const auto room = t_.store.data() + t_.store.size() - text;
    if (room < 1) return false;
    maxlen_ = static_cast<int>(std::min<std::ptrdiff_t>(ANSWER_MAXLEN, room - 1));
    t_.answer[n] = {read_number(l.substr(1)), text};
    text[0] = '\0';
    return true;
  }

  char* slot() const { return t_.answer[t_.answer_count].text; }

  bool ask_text(std::string_view prompt, bool amount) {
    const bool accepted = d_.ask_text(prompt, slot(), maxlen_, amount);
    slot()[maxlen_] = '\0';  // whatever the dialog did, the answer ends in its slot
    return accepted;
  }

  void accept_answer(bool accepted) {
    if (accepted) {
      ++t_.answer_count;
    } else {
      t_.interview_active = 0;
    }
  }

  void text_question(std::string_view l, bool amount) {
    if (!open_slot(l)) return;
    accept_answer(ask_text(prompt_of(l), amount));
  }

  // Reads the option lines after the question into options_; returns how
  // many are shown. Every announced line is consumed, however many are shown.
  int read_options(int announced) {
    int shown = 0;
    for (int j = 0; j < announced && at_ < q_.count; ++j) {
      ChoiceOption* option = j < CHOICE_OPTIONS ? &options_[shown++] : nullptr;
      if (option != nullptr) *option = ChoiceOption{option_text(line(at_))};
      ++at_;
      for (; at_ < q_.count && line(at_).starts_with(' '); ++at_) {
        if (option == nullptr || option->continuation_count == CONTINUATION_LINES) continue;
        option->continuation[option->continuation_count++] = prompt_of(line(at_));
      }
    }
    return shown;
  }

  int ask_choice(std::string_view prompt, int shown, bool& accepted) {
    int chosen = 0;
    accepted = d_.ask_choice(prompt, std::span(options_).first(static_cast<std::size_t>(shown)), chosen);
    return std::clamp(chosen, 0, shown - 1);
  }

  void choice_question(std::string_view l) {
    const bool has_slot = open_slot(l);
    const int shown = read_options(OptionWord(l).count());
    if (!has_slot || shown == 0) return;
    bool accepted = false;
    const int chosen = ask_choice(prompt_of(l), shown, accepted);
    if (!accepted) {
      t_.interview_active = 0;
    } else if (chosen < shown - 1) {
      const std::string_view text = options_[chosen].text.substr(0, static_cast<std::size_t>(maxlen_));
      slot()[text.copy(slot(), text.size())] = '\0';
      ++t_.answer_count;
    } else {
      // The last option is the one to type another answer.
      accept_answer(ask_text(prompt_of(l), false));
    }
  }

  bool part_list_full() const { return t_.part_count >= PART_ENTRIES; }

  void add_part(std::int32_t part) {
    if (!part_list_full()) t_.part[t_.part_count++] = part;
  }

  void yes_no_question(std::string_view l) {
    if (part_list_full()) return;
    bool yes = true;
    if (!d_.ask_yes_no(prompt_of(l), yes)) {
      t_.interview_active = 0;
    } else if (yes) {
      add_part(read_number(l.substr(1)));
    }
  }

  void part_choice_question(std::string_view l) {
    const OptionWord word(l);
    const int shown = read_options(word.count());
    if (part_list_full() || shown == 0) return;
    bool accepted = false;
    const int chosen = ask_choice(prompt_of(l), shown, accepted);
    if (!accepted) {
      t_.interview_active = 0;
      return;
    }
    // An empty piece adds no part; a piece of its marker alone adds part 0.
    const std::string_view piece = word.piece(chosen);
    if (!piece.empty()) add_part(read_number(piece, '#'));
  }

  const LineTable& q_;
  InterviewTables& t_;
  InterviewDialogs& d_;
  int at_ = 0;
  int maxlen_ = 0;
  std::array<ChoiceOption, CHOICE_OPTIONS> options_{};
};

}  // namespace

void run_interview(const LineTable& questionnaire, InterviewTables& tables,
                   InterviewDialogs& dialogs) {
  Walk(questionnaire, tables, dialogs).run();
}
