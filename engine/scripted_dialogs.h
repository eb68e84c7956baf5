// The question dialogs without a screen, the one stand-in for the real ones:
// each question is answered by a reply source that sees it (by default a
// script of replies taken in order), and the dialogs record what each
// question showed unless told not to. The tests, the fuzzer, the engine
// benchmark, the answer replay and the package check all walk through it,
// so a new dialog method is written here and in the real dialogs only.
#pragma once

#include <algorithm>
#include <cstring>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/interview.h"

struct ScriptedReply {
  bool accept = true;  // false: the dialog is cancelled
  std::string text{};  // ask_text
  int chosen = 0;      // ask_choice
  bool yes = true;     // ask_yes_no
  // Leave the answer in place as the dialog opened with it (text, chosen and
  // yes are then not used).
  bool in_place = false;
  // How an accepted dialog ends: Enter, PgUp (Back) or F10.
  Reply end = Reply::ACCEPT;
};

// Replies for the keys alone, answer left as it stands.
inline ScriptedReply in_place_ending(Reply end) {
  ScriptedReply r;
  r.in_place = true;
  r.end = end;
  return r;
}
inline ScriptedReply enter_in_place() { return in_place_ending(Reply::ACCEPT); }
inline ScriptedReply page_up() { return in_place_ending(Reply::BACK); }
inline ScriptedReply f10() { return in_place_ending(Reply::KEEP_REST); }

// A question as the interpreter asked it, with the answer the dialog opened
// with; the views live for the call.
struct ScriptedQuestion {
  char kind = 't';  // 't' text, 'a' amount, 'c' choice, 'y' yes/no
  const Asking& asking;
  std::string_view prompt{};
  int maxlen = 0;
  std::span<const ChoiceOption> options{};
  std::string_view text_in_place{};
  int chosen_in_place = 0;
  bool yes_in_place = true;
};

// A recorded question, with copies of its texts.
struct AskedQuestion {
  char kind = 't';
  std::string prompt;
  int maxlen = 0;
  std::vector<std::string> options;
  std::vector<std::vector<std::string>> continuations;
  // The answer the dialog opened with, and whether it was the first question.
  std::string text_in_place;
  int chosen_in_place = 0;
  bool yes_in_place = true;
  bool first = false;
  int answered = 0;
  std::string help;
};

// The replies in order; once they run out every question is accepted as it
// opens.
class ReplyScript {
 public:
  ReplyScript() = default;
  explicit ReplyScript(std::vector<ScriptedReply> replies)
      : replies_(replies.begin(), replies.end()) {}
  void push(ScriptedReply reply) { replies_.push_back(std::move(reply)); }

  const ScriptedReply& operator()(const ScriptedQuestion&) {
    current_ = enter_in_place();
    if (!replies_.empty()) {
      current_ = std::move(replies_.front());
      replies_.pop_front();
    }
    return current_;
  }

 private:
  std::deque<ScriptedReply> replies_;
  ScriptedReply current_;
};

// Every question ends at once the same way.
struct SameReply {
  ScriptedReply reply;
  const ScriptedReply& operator()(const ScriptedQuestion&) const { return reply; }
};

// Source: called with each question, gives the reply (which it keeps until
// its next call). The amount is returned as the source gives it; the real
// dialog would ask again until it passes the check.
template <typename Source>
class ScriptedDialogsOver : public InterviewDialogs {
 public:
  ScriptedDialogsOver() = default;
  explicit ScriptedDialogsOver(std::vector<ScriptedReply> replies) : source_(std::move(replies)) {}
  ScriptedDialogsOver(Source source, bool record) : source_(std::move(source)), record_(record) {}
  void push(ScriptedReply reply) { source_.push(std::move(reply)); }

  Reply ask_text(const Asking& asking, std::string_view prompt, char* buf, int maxlen,
                 bool amount) override {
    const ScriptedReply& r = next({.kind = amount ? 'a' : 't',
                                   .asking = asking,
                                   .prompt = prompt,
                                   .maxlen = maxlen,
                                   .text_in_place = buf});
    if (!r.in_place) {
      const std::size_t n = std::min(r.text.size(), static_cast<std::size_t>(std::max(maxlen, 0)));
      std::memcpy(buf, r.text.data(), n);
      buf[n] = '\0';
    }
    return ending(r);
  }
  Reply ask_choice(const Asking& asking, std::string_view prompt,
                   std::span<const ChoiceOption> options, int& chosen) override {
    const ScriptedReply& r = next({.kind = 'c',
                                   .asking = asking,
                                   .prompt = prompt,
                                   .options = options,
                                   .chosen_in_place = chosen});
    if (!r.in_place) chosen = r.chosen;
    return ending(r);
  }
  Reply ask_yes_no(const Asking& asking, std::string_view prompt, bool& yes) override {
    const ScriptedReply& r =
        next({.kind = 'y', .asking = asking, .prompt = prompt, .yes_in_place = yes});
    if (!r.in_place) yes = r.yes;
    return ending(r);
  }

  Source& source() { return source_; }
  const Source& source() const { return source_; }

  std::vector<AskedQuestion> asked;

 private:
  static Reply ending(const ScriptedReply& r) { return r.accept ? r.end : Reply::CANCEL; }
  const ScriptedReply& next(const ScriptedQuestion& q) {
    if (record_) note(q);
    return source_(q);
  }
  void note(const ScriptedQuestion& q) {
    AskedQuestion& a = asked.emplace_back();
    a.kind = q.kind;
    a.prompt = q.prompt;
    a.maxlen = q.maxlen;
    for (const ChoiceOption& o : q.options) {
      a.options.emplace_back(o.text);
      auto& lines = a.continuations.emplace_back();
      for (int i = 0; i < o.continuation_count; ++i) lines.emplace_back(o.continuation[i]);
    }
    a.text_in_place = q.text_in_place;
    a.chosen_in_place = q.chosen_in_place;
    a.yes_in_place = q.yes_in_place;
    a.first = q.asking.first;
    a.answered = q.asking.answered;
    a.help = q.asking.help;
  }

  Source source_;
  bool record_ = true;
};

using ScriptedDialogs = ScriptedDialogsOver<ReplyScript>;
