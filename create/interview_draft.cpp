// A draft is the answer file of the answers kept so far, so taking one over
// is reading an answer file.
#include "create/interview_draft.h"

#include <array>
#include <ctime>
#include <string>
#include <vector>

#include "create/answer_review.h"
#include "document_screens/yes_no_box.h"
#include "engine/answer_file.h"

namespace {

constexpr std::size_t QUESTION_WIDTH = 46;

bool same_kind(const CatalogueEntry& entry, const AnswerFileRead& read) {
  return read.ok() && read.answers.kind == entry.file_name.data();
}

const CatalogueEntry* kind_in(const Catalogue& catalogue, const AnswerFileRead& read) {
  for (int i = 1; i < catalogue.count; ++i) {
    if (same_kind(catalogue.entry[i], read)) return &catalogue.entry[i];
  }
  return nullptr;
}

std::string left_on(std::time_t when) {
  std::tm local{};
  std::array<char, 40> text{};
  if (::localtime_r(&when, &local) == nullptr ||
      std::strftime(text.data(), text.size(), "%b %e at %H:%M", &local) == 0)
    return "earlier";
  return std::string("on ") + text.data();
}

bool continue_it(const CatalogueEntry& kind, const Draft& draft) {
  const std::string title = std::string(kind.title.data()).substr(0, QUESTION_WIDTH);
  return ask_yes_no_box(
      "Continue the unfinished interview of\n" + title + "\nleft " + left_on(draft.written()) + "?",
      true);
}

}  // namespace

const CatalogueEntry* kind_left_unfinished(const PackageLocation& package,
                                           const Catalogue& catalogue, const CatalogueEntry* kind) {
  for (const Draft& draft : Draft::left(package)) {
    const AnswerFileRead read = parse_answer_file(draft.bytes(), "draft");
    const CatalogueEntry* found = kind_in(catalogue, read);
    if (found != nullptr && (kind == nullptr || found == kind)) return found;
  }
  return nullptr;
}

std::optional<DraftedAnswers> offer_unfinished(const PackageLocation& package,
                                               const CatalogueEntry& kind) {
  DraftedAnswers drafted;
  for (Draft& draft : Draft::left(package)) {
    AnswerFileRead read = parse_answer_file(draft.bytes(), "draft");
    if (!same_kind(kind, read)) continue;
    if (!continue_it(kind, draft)) {
      draft.remove();
      return std::nullopt;
    }
    drafted.answers.kept = std::move(read.answers.responses);
    drafted.answers.keep_from_start = true;
    drafted.draft = std::move(draft);
    break;
  }
  return drafted;
}

void run_drafted_interview(const PackageLocation& package, const CatalogueEntry& kind,
                           const LineTable& questionnaire, InterviewTables& tables,
                           InterviewDialogs& dialogs, DraftedAnswers& drafted) {
  drafted.answers.on_change = [&](const Responses& kept) {
    if (!drafted.draft) drafted.draft = Draft::start(package);
    // A draft that cannot be written costs only the safety it gives.
    if (drafted.draft) drafted.draft->write(answer_file_text(kind.file_name.data(), kept));
  };
  run_reviewed_interview(questionnaire, tables, dialogs, drafted.answers);
  drafted.answers.on_change = nullptr;
  if (drafted.draft) drafted.draft->remove();
}
