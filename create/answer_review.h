// The review of an interview's answers: F9 in a question dialog lists every
// question of the path so far with its answer; Enter on one changes it, and
// F10 or Escape goes on with the interview (or ends it, when it is complete).
// After the last question the list comes by itself for an interview that
// began with answers in place (an edit, a continued draft) or in which the
// user went back or opened the review; a plain new interview ends on its
// document.
#pragma once

#include "engine/interview.h"
#include "storage/line_file.h"

// run_interview with the review: returns once the interview is completed
// (tables.interview_active 1) or cancelled (0).
void run_reviewed_interview(const LineTable& questionnaire, InterviewTables& tables,
                            InterviewDialogs& dialogs, InterviewAnswers& answers);
