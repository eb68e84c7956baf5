// Editing a document by its answers: the assembled document of an interview
// shown in pre_qlo's viewer, where E runs the interview again with every
// answer in place, and rev_qlo's E on a saved document with an answers file.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "create/document_making.h"
#include "document_screens/program_end.h"
#include "engine/catalogue.h"
#include "engine/interview.h"
#include "storage/line_file.h"
#include "storage/package_location.h"
#include "storage/register.h"

// Assembles the completed interview into the document and shows it in the
// viewer until the user leaves it (the viewer's ending). A save writes the
// answers beside the document, and a save of an edit asks first whether it
// replaces the saved document it was edited from, whose description it
// offers marked " (edited)". E edits the document on screen; once it is
// saved, that is an edit of the saved one. The draft follows the answers
// of the document on screen until it is saved or the viewer is left.
Ending view_interview_document(DocumentMaking& making, InterviewAnswers answers);

// "n.ans" beside a register entry's "n.doc"; nullopt for a line whose file
// is no plain "name.doc".
std::optional<std::string> saved_answers_path(const PackageLocation& package,
                                              const RegisterEntry& entry);

// A saved document's interview as its answers left it: its kind, the kind's
// questionnaire and the responses.
struct SavedInterview {
  std::unique_ptr<Catalogue> catalogue;
  const CatalogueEntry* kind = nullptr;  // in catalogue
  std::unique_ptr<LineTable> questionnaire;
  Responses responses;
};

// Reads the entry's answers, finds its kind in the catalogue and loads the
// kind's questionnaire; nullopt after a message that says what failed, whose
// second line for a document saved without answers is `without_answers`.
std::optional<SavedInterview> read_saved_interview(const PackageLocation& package,
                                                   const RegisterEntry& entry,
                                                   std::string_view without_answers);

// rev_qlo's E: reads the entry's answers and its kind's questionnaire, says
// how many answers a changed questionnaire cannot use, runs the interview
// and shows the new document in pre_qlo's viewer, unsaved. An unfinished
// edit of the entry left behind is offered first. A document
// without answers, or whose kind has left the catalogue, gets a message and
// nothing else. The viewer's ending once it was shown (the register may have
// grown then); nullopt when it was not.
std::optional<Ending> edit_saved_document(const PackageLocation& package,
                                          const RegisterEntry& entry, int document_window);
