// The question dialogs are headed by the kind's title, whichever run of the
// interview asks them.
#include "create/document_making.h"

#include "create/question_dialogs.h"

bool DocumentMaking::run_interview(InterviewAnswers& answers) {
  QuestionDialogs dialogs(kind.title.data());
  return draft.run_interview(questionnaire, tables, dialogs, answers);
}
