// Interrupted interviews: the draft that keeps a document's answers from its
// first answer until the document is saved or left unsaved (a new interview,
// or an edit of a saved document by E), and the offer to continue one that
// a program left behind (a hangup, a signal, a power cut, a crash).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/answer_file.h"
#include "engine/catalogue.h"
#include "engine/interview.h"
#include "storage/interview_draft.h"
#include "storage/line_file.h"
#include "storage/package_location.h"
#include "storage/register.h"

// The draft is an answer file; an edit's also names the saved document it
// edits in a comment line, "# edited from n.doc", which every reader of
// answer files passes over and a draft without it (a new interview's, or
// one an older program wrote) does not need.
class KeptDraft {
 public:
  KeptDraft(const PackageLocation& package, std::string kind,
            std::optional<Draft> taken_over = std::nullopt,
            std::optional<std::string> edits = std::nullopt);
  // The saved document ("n.doc") these answers now edit; nullopt: none.
  void edits(std::optional<std::string> file_name) { edits_ = std::move(file_name); }
  // The draft holds `kept` from now on; the first call makes the draft.
  void keep(const Responses& kept);
  // Runs the interview (and its review) with the draft following every
  // answer; a cancelled one takes its draft with it. True when completed.
  bool run_interview(const LineTable& questionnaire, InterviewTables& tables,
                     InterviewDialogs& dialogs, InterviewAnswers& answers);
  // The document was saved, or left unsaved on purpose: the draft goes.
  void drop();

 private:
  const PackageLocation* package_;  // where a new draft goes
  std::string kind_;
  std::optional<std::string> edits_;
  std::optional<Draft> draft_;
};

// A draft left behind that the user chose to continue: its answers, the
// saved document it edits as the register lists it now (nullopt for a new
// interview, or when that document has left the register), and the draft
// itself, kept from here on.
struct Resumed {
  Responses kept;
  std::optional<RegisterEntry> edited_from;
  KeptDraft draft;
};

// A draft left behind, read, with its kind (nullptr: gone from the catalogue,
// or the draft unreadable).
struct LeftDraft {
  Draft draft;
  AnswerFileRead read;
  const CatalogueEntry* kind = nullptr;
  std::optional<std::string> edits;  // "n.doc" of an edit's draft
};

// Every draft left behind, newest first.
std::vector<LeftDraft> drafts_left(const PackageLocation& package, const Catalogue& catalogue);

// Offers one draft left behind in a yes/no box (Yes marked) with the date it
// was left: Yes continues it, No removes it. A draft whose kind is gone, or
// whose answers cannot be read, cannot be continued: a message says so, and
// it is removed.
std::optional<Resumed> offer_left(const PackageLocation& package, LeftDraft& left);

// Each draft left behind that `which` takes, in turn, until one is continued.
std::optional<Resumed> offer_unfinished(const PackageLocation& package, const Catalogue& catalogue,
                                        const std::function<bool(const LeftDraft&)>& which);
