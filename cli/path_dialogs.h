// The dialogs of a walk without a user: each decision taken from a prefix,
// option 0 (or Yes) after it, and a plausible answer typed for every text
// and amount question; what the interpreter showed is checked against the
// questionnaire as written.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "cli/questionnaire_script.h"
#include "create/interview.h"

struct WalkStep {
  int line = 0;  // the question's line, from 0
  int options = 0;
  int chosen = 0;
};

struct StepFault {
  int line = -1;  // from 0; -1: no line
  std::string message;
};

class PathDialogs final : public InterviewDialogs {
 public:
  // salt varies the amounts typed from path to path.
  PathDialogs(const Script& script, const LineTable& table, const std::vector<int>& prefix,
              int salt)
      : script_(script), table_(table), prefix_(prefix), amount_(static_cast<std::size_t>(salt)) {}

  Reply ask_text(const Asking&, std::string_view prompt, char* buf, int maxlen,
                 bool amount) override;
  Reply ask_choice(const Asking&, std::string_view prompt, std::span<const ChoiceOption> options,
                   int& chosen) override;
  Reply ask_yes_no(const Asking&, std::string_view prompt, bool& yes) override;

  const std::vector<WalkStep>& steps() const { return steps_; }
  const std::set<int>& asked() const { return asked_; }
  int last_asked() const { return last_asked_; }
  const std::vector<StepFault>& faults() const { return faults_; }
  bool typed_answer_pending() const { return typed_line_ >= 0; }

 private:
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
};
