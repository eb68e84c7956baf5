// Both runs go through the real walk with dialogs that show nothing and end
// every question the same way, so they match responses to questions exactly
// as an interview on the screen does.
#include "engine/interview_replay.h"

#include <algorithm>
#include <memory>

#include "engine/scripted_dialogs.h"

namespace {

// Every dialog ends at once with the same reply, the answer left in place.
ScriptedDialogsOver<SameReply> silent_dialogs(Reply end) {
  return {SameReply{in_place_ending(end)}, false};
}

}  // namespace

ReplayOutcome replay_interview(const LineTable& questionnaire, InterviewTables& tables,
                               const Responses& responses) {
  InterviewAnswers answers{.kept = responses, .keep_from_start = true};
  auto none = silent_dialogs(Reply::CANCEL);
  run_interview(questionnaire, tables, none, answers);
  return {.complete = tables.interview_active == 1,
          .missing_key = answers.cancelled_key,
          .missing_prompt = answers.cancelled_prompt,
          .refused = std::move(answers.refused),
          .asked = std::move(answers.asked)};
}

namespace {

int count_key(const Responses& list, const std::string& key) {
  return static_cast<int>(
      std::count_if(list.begin(), list.end(), [&](const Response& r) { return r.key == key; }));
}

}  // namespace

Responses surplus_repeats(const Responses& responses, const Responses& asked) {
  Responses surplus;
  for (auto r = responses.begin(); r != responses.end(); ++r) {
    const auto same_key = [&](const Response& earlier) { return earlier.key == r->key; };
    const auto nth = std::count_if(responses.begin(), r + 1, same_key);
    if (nth > 1 && nth > count_key(asked, r->key)) surplus.push_back(*r);
  }
  return surplus;
}

int unused_responses(const LineTable& questionnaire, const Responses& responses) {
  InterviewAnswers answers{.kept = responses, .keep_from_start = true};
  auto enter = silent_dialogs(Reply::ACCEPT);
  run_interview(questionnaire, *std::make_unique<InterviewTables>(), enter, answers);
  // The n-th response of a key was used when the walk asked that key at least
  // n times and did not refuse it.
  // Counted by scanning, not in std::maps: the lists are short, and the
  // tree's code would map 128 KiB more of the shared standard library.
  int used = 0;
  for (auto r = responses.begin(); r != responses.end(); ++r) {
    const auto same_key = [&](const Response& earlier) { return earlier.key == r->key; };
    if (std::find_if(responses.begin(), r, same_key) != r) continue;  // each key once
    used += std::min(count_key(responses, r->key), count_key(answers.asked, r->key));
  }
  return static_cast<int>(responses.size()) - used + static_cast<int>(answers.refused.size());
}
