// Interviews without a screen: the walk over responses alone, for assembling
// from an answer file, and the dry run that tells how many responses a
// questionnaire can still take before an edit asks them.
#pragma once

#include "engine/interview.h"
#include "storage/line_file.h"

struct ReplayOutcome {
  bool complete = false;      // every question on the path had a usable response
  std::string missing_key{};  // else: the first question without one
  std::string missing_prompt{};
  std::vector<Refusal> refused{};  // responses their question could not take
  Responses asked{};               // the path walked, each question with its response
};

// Runs the interview taking every question's response from `responses`; no
// dialog is shown. tables hold the answers and parts for assembly when the
// outcome is complete.
ReplayOutcome replay_interview(const LineTable& questionnaire, InterviewTables& tables,
                               const Responses& responses);

// The responses that repeat a key more often than the walk asked it (the
// second @1 of a walk that asks @1 once), in file order: nothing would ever
// take them.
Responses surplus_repeats(const Responses& responses, const Responses& asked);

// How many of `responses` an interview of this questionnaire would not use:
// those whose question is gone, those on a branch the answers now close, and
// those their question refuses. Questions without a response count as
// answered empty.
int unused_responses(const LineTable& questionnaire, const Responses& responses);
