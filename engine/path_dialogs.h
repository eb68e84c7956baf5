// The dialogs of a walk without a user: each decision taken from a prefix,
// option 0 (or Yes) after it, and a plausible answer typed for every text
// and amount question; what the interpreter showed is checked against the
// questionnaire as written.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/questionnaire_script.h"
#include "engine/interview.h"
#include "engine/scripted_dialogs.h"

struct WalkStep {
  int line = 0;  // the question's line, from 0
  int options = 0;
  int chosen = 0;
};

struct StepFault {
  int line = -1;  // from 0; -1: no line
  std::string message;
};

// The replies of one walk, for the scripted dialogs (engine/scripted_dialogs.h).
class PathReplies {
 public:
  // salt varies the amounts typed from path to path.
  PathReplies(const Script& script, const LineTable& table, const std::vector<int>& prefix,
              int salt)
      : script_(script), table_(table), prefix_(prefix), amount_(static_cast<std::size_t>(salt)) {}

  const ScriptedReply& operator()(const ScriptedQuestion& q);

  const std::vector<WalkStep>& steps() const { return steps_; }
  const std::set<int>& asked() const { return asked_; }
  int last_asked() const { return last_asked_; }
  const std::vector<StepFault>& faults() const { return faults_; }
  bool typed_answer_pending() const { return typed_line_ >= 0; }

 private:
  void text(const ScriptedQuestion& q);
  void choice(const ScriptedQuestion& q);
  void yes_no(const ScriptedQuestion& q);
  int locate(std::string_view prompt) const;
  const ScriptQuestion* question(int line, std::string_view prompt);
  int decide(int line, int options);

  const Script& script_;
  const LineTable& table_;
  const std::vector<int>& prefix_;
  std::size_t amount_;
  int typed_line_ = -1;
  int last_asked_ = -1;
  std::vector<WalkStep> steps_;
  std::set<int> asked_;
  std::vector<StepFault> faults_;
  ScriptedReply reply_;
};

using PathDialogs = ScriptedDialogsOver<PathReplies>;
