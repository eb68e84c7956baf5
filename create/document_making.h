// One document pre_qlo is making by interview, a new one or an edit of a
// saved one, from its first question to the viewer's ending. Each step takes
// it whole, so that none passes on the package, the kind or the tables only
// for the step after it.
#pragma once

#include <optional>

#include "create/interview_draft.h"
#include "engine/catalogue.h"
#include "engine/interview.h"
#include "storage/line_file.h"
#include "storage/package_location.h"
#include "storage/register.h"

struct DocumentMaking {
  const PackageLocation& package;
  const CatalogueEntry& kind;
  const LineTable& questionnaire;
  InterviewTables& tables;
  LineTable& document;  // assembled from the answers, for the viewer
  int document_window;
  // Follows the answers until the document is saved or the viewer is left.
  KeptDraft draft;
  // The saved document a save of this one may replace.
  std::optional<RegisterEntry> edited_from;

  // The kind's interview, and its review, with the draft following every
  // answer; true when completed.
  bool run_interview(InterviewAnswers& answers);
};
