// The review of an interview's answers: F9 in a question dialog lists every
// question of the path so far with its answer; Enter on one changes it, and
// F10 or Escape goes on with the interview (or ends it, when it is complete).
#pragma once

#include "engine/interview.h"
#include "storage/line_file.h"

// run_interview with the review: returns once the interview is completed
// (tables.interview_active 1) or cancelled (0).
void run_reviewed_interview(const LineTable& questionnaire, InterviewTables& tables,
                            InterviewDialogs& dialogs, InterviewAnswers& answers);
