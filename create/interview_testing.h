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
  bool accept = true;
  std::string text;  // ask_text
  int chosen = 0;    // ask_choice
  bool yes = true;   // ask_yes_no
};

struct AskedQuestion {
  char kind;  // 't' text, 'a' amount, 'c' choice, 'y' yes/no
  std::string prompt;
  int maxlen = 0;
  std::vector<std::string> options;
  std::vector<std::vector<std::string>> continuations;
};

class ScriptedDialogs : public InterviewDialogs {
 public:
  ScriptedDialogs() = default;
  explicit ScriptedDialogs(std::vector<ScriptedReply> replies) : replies_(replies.begin(), replies.end()) {}
  // Once the script runs out every question is accepted as it starts out.
  void push(ScriptedReply reply) { replies_.push_back(std::move(reply)); }

  bool ask_text(std::string_view prompt, char* buf, int maxlen, bool amount) override {
    asked.push_back({amount ? 'a' : 't', std::string(prompt), maxlen, {}, {}});
    const ScriptedReply r = next();
    const std::size_t n = std::min(r.text.size(), static_cast<std::size_t>(maxlen));
    std::memcpy(buf, r.text.data(), n);
    buf[n] = '\0';
    return r.accept;
  }
  bool ask_choice(std::string_view prompt, std::span<const ChoiceOption> options, int& chosen) override {
    AskedQuestion q{'c', std::string(prompt), 0, {}, {}};
    for (const ChoiceOption& o : options) {
      q.options.emplace_back(o.text);
      auto& lines = q.continuations.emplace_back();
      for (int i = 0; i < o.continuation_count; ++i) lines.emplace_back(o.continuation[i]);
    }
    asked.push_back(std::move(q));
    const ScriptedReply r = next();
    chosen = r.chosen;
    return r.accept;
  }
  bool ask_yes_no(std::string_view prompt, bool& yes) override {
    asked.push_back({'y', std::string(prompt), 0, {}, {}});
    const ScriptedReply r = next();
    yes = r.yes;
    return r.accept;
  }

  std::vector<AskedQuestion> asked;

 private:
  ScriptedReply next() {
    if (replies_.empty()) return {};
    ScriptedReply r = std::move(replies_.front());
    replies_.pop_front();
    return r;
  }
  std::deque<ScriptedReply> replies_;
};
