// The interview: the questionnaire walked from top to bottom, one dialog per
// question, answers into the answer store and part numbers onto the part list,
// and each response kept under its question's key. Back is a new walk from
// the top that takes the responses so far without dialogs: the path depends on
// the answers, so only a replay asks exactly the questions of the new path.
#include "engine/interview.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/amount.h"
#include "engine/interview_lines.h"

namespace {

// One walk from the top of the questionnaire. The first `replay` questions
// take their kept responses without a dialog (the walk after Back); a walk
// that ends on Back says which question to show next.
class Walk {
 public:
  Walk(const LineTable& q, InterviewTables& t, InterviewDialogs& d, InterviewAnswers& a, int replay)
      : q_(q), t_(t), d_(d), a_(a), replay_(replay) {}

  // false when the walk ended on Back; back_to() is then the next walk's replay.
  bool run(bool keep_from_start) {
    t_.answer_count = 0;
    t_.part_count = 0;
    t_.interview_active = 1;
    a_.asked.clear();
    a_.asked_prompts.clear();
    a_.review_requested = false;
    a_.refused.clear();
    a_.cancelled_key.clear();
    a_.cancelled_prompt.clear();
    keeping_ = keep_from_start;
    while (at_ < q_.count && t_.interview_active == 1 && !going_back_) step(line(at_++));
    if (going_back_) t_.interview_active = 0;
    return !going_back_;
  }
  int back_to() const { return static_cast<int>(a_.asked.size()) - 1; }

 private:
  std::string_view line(int i) const { return q_.line[i]; }

  void step(std::string_view l) {
    line_at_ = static_cast<std::int16_t>(at_ - 1);
    switch (classify_line(l)) {
      case LineKind::CONDITION:
        condition(l);
        break;
      case LineKind::TEXT_QUESTION:
        text_question(l, false);
        break;
      case LineKind::AMOUNT_QUESTION:
        text_question(l, true);
        break;
      case LineKind::CHOICE_QUESTION:
        choice_question(l);
        break;
      case LineKind::YES_NO_QUESTION:
        yes_no_question(l);
        break;
      case LineKind::PART_SWITCH:
        add_part(read_number(l.substr(1)), {.cause = PartCause::EVERY_DOCUMENT});
        break;
      case LineKind::PART_CHOICE_QUESTION:
        part_choice_question(l);
        break;
      case LineKind::END_CONDITION:
        block_ = -1;
        break;
      case LineKind::HELP:
      case LineKind::NONE:
        break;
    }
  }

  void condition(std::string_view l) {
    // The character after "#if" is passed over unread.
    const std::int32_t n = read_number(l.size() > 4 ? l.substr(4) : std::string_view{});
    const auto parts = std::span(t_.part).first(static_cast<std::size_t>(t_.part_count));
    if (const auto held = std::find(parts.begin(), parts.end(), n); held != parts.end()) {
      block_ = static_cast<std::int16_t>(held - parts.begin());
      return;
    }
    // Blocks do not nest: the first "#endif" ends the skip, and any block
    // opened before.
    block_ = -1;
    while (at_ < q_.count && !line(at_).starts_with("#endif")) ++at_;
    if (at_ < q_.count) ++at_;
  }

  // The question being asked: its key, the how-manyth time the walk asks
  // that key, and the kept response for that time, if any.
  struct Question {
    std::string key;
    std::string_view prompt;
    int occurrence = 0;
    const Response* kept = nullptr;
  };

  Question question(std::string_view l) {
    std::string key = question_key(l);
    const int occurrence = ++times_asked(key);
    Question q{std::move(key), prompt_of(l), occurrence, nullptr};
    // The question's own lines are read by now: its help follows them.
    help_ = help_from([this](int i) { return line(i); }, at_, q_.count);
    int n = 0;
    for (const Response& r : a_.kept) {
      if (r.key == q.key && ++n == q.occurrence) {
        q.kept = &r;
        break;
      }
    }
    return q;
  }

  int& times_asked(const std::string& key) {
    const auto at = std::find_if(seen_.begin(), seen_.end(), [&](const auto& s) { return s.first == key; });
    return at != seen_.end() ? at->second : seen_.emplace_back(key, 0).second;
  }

  void refuse(const Question& q, std::string reason) { a_.refused.push_back({*q.kept, std::move(reason)}); }

  // Whether a question with a usable response takes it without a dialog: in
  // the replayed stretch after Back, and after F10. The first question shown
  // ends what F10 began.
  bool take_silently(bool usable) {
    const int at = static_cast<int>(a_.asked.size());
    if (a_.review_at >= 0) return at != a_.review_at && usable;
    const bool replaying = at < replay_;
    if (usable && (replaying || keeping_)) return true;
    keeping_ = false;
    return false;
  }

  Asking asking() const {
    return {
        .first = a_.asked.empty(), .answered = static_cast<int>(a_.asked.size()), .help = help_};
  }

  // Applies a dialog's ending; true when the answer was accepted.
  bool ended(Reply reply, const Question& q) {
    switch (reply) {
      case Reply::ACCEPT:
        return true;
      case Reply::KEEP_REST:
        keeping_ = true;
        return true;
      case Reply::BACK:
        going_back_ = true;
        a_.went_back = true;
        a_.review_at = -1;  // the walks after Back ask as any walk does
        return false;
      case Reply::REVIEW:
        a_.review_requested = true;
        break;
      case Reply::CANCEL:
        break;
    }
    t_.interview_active = 0;
    a_.cancelled_key = q.key;
    a_.cancelled_prompt = q.prompt;
    return false;
  }

  // An accepted answer goes onto the path and into the kept responses, in
  // the place of the one it answers.
  void record(const Question& q, std::string value) {
    a_.asked.push_back({q.key, value, 0});
    a_.asked_prompts.emplace_back(q.prompt);
    if (keep(q, std::move(value)) && a_.on_change) a_.on_change(a_.kept);
  }
  // true when the kept responses changed.
  bool keep(const Question& q, std::string value) {
    int n = 0;
    for (Response& r : a_.kept) {
      if (r.key == q.key && ++n == q.occurrence) {
        if (r.value == value) return false;
        r = {q.key, std::move(value), 0};
        return true;
      }
    }
    a_.kept.push_back({q.key, std::move(value), 0});
    return true;
  }

  // Sets up the next answer slot, emptied; false when the table or the store
  // is full. maxlen_ is what still fits of the 60 characters a typed
  // answer may have; room_ is what fits of anything else (a chosen option).
  bool open_slot(std::string_view l) {
    const int n = t_.answer_count;
    if (n >= ANSWER_ENTRIES) return false;
    char* text = t_.store.data();
    if (n > 0) text = t_.answer[n - 1].text + std::strlen(t_.answer[n - 1].text) + 1;
    const auto room = t_.store.data() + t_.store.size() - text;
    if (room < 1) return false;
    room_ = static_cast<std::size_t>(room - 1);
    maxlen_ = static_cast<int>(std::min<std::size_t>(ANSWER_MAXLEN, room_));
    t_.answer[n] = {read_number(l.substr(1)), text};
    text[0] = '\0';
    return true;
  }

  char* slot() const { return t_.answer[t_.answer_count].text; }

  // Puts a text in place in the slot, cut to what fits; false when it had to
  // be cut (the response is then refused).
  bool place(const Question& q, std::string_view text) {
    const std::string_view fitting = text.substr(0, static_cast<std::size_t>(maxlen_));
    slot()[fitting.copy(slot(), fitting.size())] = '\0';
    if (fitting.size() == text.size()) return true;
    refuse(q, "longer than " + std::to_string(maxlen_) + " characters");
    return false;
  }

  Reply ask_text(const Asking& asking, std::string_view prompt, bool amount) {
    const Reply reply = d_.ask_text(asking, prompt, slot(), maxlen_, amount);
    slot()[maxlen_] = '\0';  // whatever the dialog did, the answer ends in its slot
    return reply;
  }

  void text_question(std::string_view l, bool amount) {
    if (!open_slot(l)) return;
    const Question q = question(l);
    bool usable = q.kept != nullptr && place(q, q.kept->value);
    if (usable && amount) {
      const std::optional<std::string> figure = typed_amount(slot());
      usable = figure.has_value();
      if (usable) {
        place(q, *figure);
      } else {
        refuse(q, "not a dollar amount");
      }
    }
    if (!take_silently(usable)) {
      const Reply reply = ask_text(asking(), q.prompt, amount);
      if (!ended(reply, q)) return keep_unaccepted(q, reply, amount);
    }
    record(q, slot());
    ++t_.answer_count;
  }

  // Text typed and left by Back or for the review is what its question opens
  // with when it is shown again: looking elsewhere loses nothing typed. An
  // amount is kept only as the check takes it; an empty field keeps what was.
  void keep_unaccepted(const Question& q, Reply reply, bool amount) {
    if ((reply != Reply::BACK && reply != Reply::REVIEW) || slot()[0] == '\0') return;
    const std::optional<std::string> value =
        amount ? typed_amount(slot()) : std::optional<std::string>(slot());
    if (value && keep(q, *value) && a_.on_change) a_.on_change(a_.kept);
  }

  // Reads the option lines after the question into options_; returns how
  // many are shown. Every announced line is consumed, however many are shown.
  int read_options(int announced) {
    int shown = 0;
    for (int j = 0; j < announced && at_ < q_.count; ++j) {
      ChoiceOption* option = j < CHOICE_OPTIONS ? &options_[shown++] : nullptr;
      if (option != nullptr) {
        *option = ChoiceOption{option_text(line(at_))};
        option_line_[shown - 1] = static_cast<std::int16_t>(at_);
      }
      ++at_;
      for (; at_ < q_.count && line(at_).starts_with(' '); ++at_) {
        if (option == nullptr || option->continuation_count == CONTINUATION_LINES) continue;
        option->continuation[option->continuation_count++] = prompt_of(line(at_));
      }
    }
    return shown;
  }

  // The first of the first `count` options with this text, or -1.
  int option_named(std::string_view text, int count) const {
    const auto end = options_.begin() + count;
    const auto it = std::find_if(options_.begin(), end, [&](const ChoiceOption& o) { return o.text == text; });
    return it == end ? -1 : static_cast<int>(it - options_.begin());
  }

  Reply ask_choice(std::string_view prompt, int shown, int& chosen) {
    const Reply reply = d_.ask_choice(asking(), prompt, std::span(options_).first(static_cast<std::size_t>(shown)), chosen);
    chosen = std::clamp(chosen, 0, shown - 1);
    return reply;
  }

  // A response names one of the options before the last, or is the text
  // typed after the last.
  void choice_question(std::string_view l) {
    const bool has_slot = open_slot(l);
    const int shown = read_options(OptionWord(l).count());
    if (!has_slot || shown == 0) return;
    const Question q = question(l);
    const int last = shown - 1;
    int chosen = 0;
    bool usable = false;
    if (q.kept != nullptr) {
      chosen = option_named(q.kept->value, last);
      usable = chosen >= 0 || place(q, q.kept->value);
      if (chosen < 0) chosen = last;
    }
    bool shown_once = false;
    for (;;) {
      if ((shown_once || !take_silently(usable)) && !ended(ask_choice(q.prompt, shown, chosen), q)) return;
      shown_once = true;
      if (chosen < last) {
        const std::string_view text = options_[chosen].text;
        slot()[text.copy(slot(), room_)] = '\0';  // an option may be longer than a typed answer
        record(q, std::string(text));
        ++t_.answer_count;
        return;
      }
      // The last option is the one to type another answer; Back there shows
      // the options again.
      const bool typed_in_place = usable && option_named(q.kept->value, last) < 0;
      if (!take_silently(typed_in_place)) {
        Asking typing = asking();
        typing.first = false;  // Back goes to the options
        const Reply reply = ask_text(typing, q.prompt, false);
        if (reply == Reply::BACK) continue;
        if (!ended(reply, q)) return;
      }
      record(q, slot());
      ++t_.answer_count;
      return;
    }
  }

  bool part_list_full() const { return t_.part_count >= PART_ENTRIES; }

  // origin.cause and option_line as the caller knows them; the line and
  // the block from the walk.
  void add_part(std::int32_t part, PartOrigin origin) {
    if (part_list_full()) return;
    origin.line = line_at_;
    origin.condition = block_;
    t_.part_origin[t_.part_count] = origin;
    t_.part[t_.part_count++] = part;
  }

  void yes_no_question(std::string_view l) {
    if (part_list_full()) return;
    const Question q = question(l);
    bool yes = true;
    bool usable = false;
    if (q.kept != nullptr) {
      const std::optional<bool> value = yes_no_value(q.kept->value);
      usable = value.has_value();
      yes = value.value_or(true);
      if (!usable) refuse(q, "neither yes nor no");
    }
    if (!take_silently(usable) && !ended(d_.ask_yes_no(asking(), q.prompt, yes), q)) return;
    record(q, yes ? "yes" : "no");
    if (yes) add_part(read_number(l.substr(1)), {.cause = PartCause::YES});
  }

  // The option a part choice's response names by its text or its number 1..n.
  int option_of(std::string_view value, int shown) const {
    const int named = option_named(value, shown);
    if (named >= 0) return named;
    const bool digits = !value.empty() && std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
    const std::int32_t n = digits ? read_number(value) : 0;
    return n >= 1 && n <= shown ? n - 1 : -1;
  }

  // The response written for a part choice: the option's text, or its number
  // when an earlier option has the same text.
  std::string part_choice_value(int chosen) const {
    if (option_named(options_[chosen].text, chosen + 1) == chosen) return std::string(options_[chosen].text);
    return std::to_string(chosen + 1);
  }

  void part_choice_question(std::string_view l) {
    const OptionWord word(l);
    const int shown = read_options(word.count());
    if (part_list_full() || shown == 0) return;
    const Question q = question(l);
    int chosen = q.kept != nullptr ? option_of(q.kept->value, shown) : 0;
    // No response is not a response for the first option: F10 and a replay
    // stop here as at any other question without one.
    const bool usable = q.kept != nullptr && chosen >= 0;
    if (q.kept != nullptr && !usable) refuse(q, "names none of the options");
    chosen = std::max(chosen, 0);
    if (!take_silently(usable) && !ended(ask_choice(q.prompt, shown, chosen), q)) return;
    record(q, part_choice_value(chosen));
    // An empty piece adds no part; a piece of its marker alone adds part 0.
    const std::string_view piece = word.piece(chosen);
    if (!piece.empty()) {
      add_part(read_number(piece, '#'),
               {.option_line = option_line_[chosen], .cause = PartCause::OPTION});
    }
  }

  const LineTable& q_;
  InterviewTables& t_;
  InterviewDialogs& d_;
  InterviewAnswers& a_;
  const int replay_;
  int at_ = 0;
  int maxlen_ = 0;
  std::size_t room_ = 0;
  bool keeping_ = false;
  bool going_back_ = false;
  std::string help_;  // of the question being asked
  // Times asked by key. A vector searched in order, not a std::map: a
  // questionnaire has few keys, and the tree's code would map 128 KiB more
  // of the shared standard library.
  std::vector<std::pair<std::string, int>> seen_;
  std::array<ChoiceOption, CHOICE_OPTIONS> options_{};
  std::array<std::int16_t, CHOICE_OPTIONS> option_line_{};  // each shown option's line
  std::int16_t line_at_ = -1;                               // the line being walked
  std::int16_t block_ = -1;  // the open "#if" block, as PartOrigin::condition
};

}  // namespace

std::optional<bool> yes_no_value(std::string_view value) {
  const auto is = [value](std::string_view word) {
    return std::equal(value.begin(), value.end(), word.begin(), word.end(), [](char x, char y) {
      return std::tolower(static_cast<unsigned char>(x)) == y;
    });
  };
  if (is("yes")) return true;
  if (is("no")) return false;
  return std::nullopt;
}

void run_interview(const LineTable& questionnaire, InterviewTables& tables,
                   InterviewDialogs& dialogs, InterviewAnswers& answers) {
  int replay = 0;
  bool keep = answers.keep_from_start;
  for (;;) {
    Walk walk(questionnaire, tables, dialogs, answers, replay);
    if (walk.run(std::exchange(keep, false))) return;
    replay = walk.back_to();
  }
}

void run_interview(const LineTable& questionnaire, InterviewTables& tables,
                   InterviewDialogs& dialogs) {
  InterviewAnswers answers;
  run_interview(questionnaire, tables, dialogs, answers);
}
