// Tests and benchmarks only: dialogs that answer from a script and record
// what each question showed.
#pragma once

#include <algorithm>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "create/interview.h"

struct ScriptedReply {
  bool accept = true;  // false: the dialog is cancelled
  std::string text;    // ask_text
  int chosen = 0;      // ask_choice
  bool yes = true;     // ask_yes_no
  // Leave the answer in place as the dialog opened with it (text, chosen and
  // yes are then not used).
  bool in_place = false;
  // How an accepted dialog ends: Enter, PgUp (Back) or F10.
  Reply end = Reply::accept;
};

// Replies for the keys alone, answer left as it stands.
inline ScriptedReply in_place_ending(Reply end) {
  ScriptedReply r;
  r.in_place = true;
  r.end = end;
  return r;
}
inline ScriptedReply enter_in_place() { return in_place_ending(Reply::accept); }
inline ScriptedReply page_up() { return in_place_ending(Reply::back); }
inline ScriptedReply f10() { return in_place_ending(Reply::keep_rest); }

struct AskedQuestion {
  char kind = 't';  // 't' text, 'a' amount, 'c' choice, 'y' yes/no
  std::string prompt;
  int maxlen = 0;
  std::vector<std::string> options;
  std::vector<std::vector<std::string>> continuations;
  // The answer the dialog opened with, and whether it was the first question.
  std::string text_in_place;
  int chosen_in_place = 0;
  bool yes_in_place = true;
  bool first = false;
};

class ScriptedDialogs : public InterviewDialogs {
 public:
  ScriptedDialogs() = default;
  explicit ScriptedDialogs(std::vector<ScriptedReply> replies) : replies_(replies.begin(), replies.end()) {}
  // Once the script runs out every question is accepted as it opens.
  void push(ScriptedReply reply) { replies_.push_back(std::move(reply)); }

  Reply ask_text(const Asking& asking, std::string_view prompt, char* buf, int maxlen, bool amount) override {
    AskedQuestion& q = ask(amount ? 'a' : 't', asking, prompt);
    q.maxlen = maxlen;
    q.text_in_place = buf;
    const ScriptedReply r = next();
    if (!r.in_place) {
      const std::size_t n = std::min(r.text.size(), static_cast<std::size_t>(maxlen));
      std::memcpy(buf, r.text.data(), n);
      buf[n] = '\0';
    }
    return ending(r);
  }
  Reply ask_choice(const Asking& asking, std::string_view prompt, std::span<const ChoiceOption> options,
                   int& chosen) override {
    AskedQuestion& q = ask('c', asking, prompt);
    q.chosen_in_place = chosen;
    for (const ChoiceOption& o : options) {
      q.options.emplace_back(o.text);
      auto& lines = q.continuations.emplace_back();
      for (int i = 0; i < o.continuation_count; ++i) lines.emplace_back(o.continuation[i]);
    }
    const ScriptedReply r = next();
    if (!r.in_place) chosen = r.chosen;
    return ending(r);
  }
  Reply ask_yes_no(const Asking& asking, std::string_view prompt, bool& yes) override {
    ask('y', asking, prompt).yes_in_place = yes;
    const ScriptedReply r = next();
    if (!r.in_place) yes = r.yes;
    return ending(r);
  }

  std::vector<AskedQuestion> asked;

 private:
  AskedQuestion& ask(char kind, const Asking& asking, std::string_view prompt) {
    AskedQuestion& q = asked.emplace_back();
    q.kind = kind;
    q.prompt = prompt;
    q.first = asking.first;
    return q;
  }
  static Reply ending(const ScriptedReply& r) { return r.accept ? r.end : Reply::cancel; }
  ScriptedReply next() {
    if (replies_.empty()) return enter_in_place();
    ScriptedReply r = std::move(replies_.front());
    replies_.pop_front();
    return r;
  }
  std::deque<ScriptedReply> replies_;
};
