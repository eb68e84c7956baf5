// Interrupted interviews: the draft each interview of pre_qlo keeps of its
// answers as they are given, and the offer to continue one that a program
// left behind (a hangup, a signal, a power cut).
#pragma once

#include <optional>

#include "engine/catalogue.h"
#include "engine/interview.h"
#include "storage/interview_draft.h"

// An interview's answers and the draft that follows them.
struct DraftedAnswers {
  InterviewAnswers answers;
  std::optional<Draft> draft;  // made at the first answer when none was taken over
};

// The kind of the newest draft left behind whose kind is in the catalogue
// (only `kind` when given); nullptr for none.
const CatalogueEntry* kind_left_unfinished(const PackageLocation& package,
                                           const Catalogue& catalogue,
                                           const CatalogueEntry* kind = nullptr);

// Offers the newest draft of `kind` left behind, if any, in a yes/no box
// (Yes marked) with the date it was left. Yes: its answers are in place and
// the walk shows the first question without one, and the draft goes on;
// No: it is removed. nullopt when the box was answered No.
std::optional<DraftedAnswers> offer_unfinished(const PackageLocation& package,
                                               const CatalogueEntry& kind);

// Runs the interview (and its review) with its draft kept up to date after every answer;
// the draft goes once the walk ends, completed or cancelled.
void run_drafted_interview(const PackageLocation& package, const CatalogueEntry& kind,
                           const LineTable& questionnaire, InterviewTables& tables,
                           InterviewDialogs& dialogs, DraftedAnswers& drafted);
