// A draft is the answer file of the answers kept so far, so taking one over
// is reading an answer file.
#include "create/interview_draft.h"

#include <array>
#include <ctime>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "create/answer_review.h"
#include "document_screens/message_box.h"
#include "document_screens/yes_no_box.h"

namespace {

// Writes an interview's answers to a draft as they change, and turns drafts left behind into
// interviews that can go on. While an interview runs, the on_change callback leads to keep, which
// rewrites the whole answer file; drop removes the draft after a cancel or when the caller is done
// with it. On the way back, drafts_left parses each draft, and offer_unfinished passes the wanted
// ones to offer_left, which hands the same draft to a new KeptDraft.
constexpr std::size_t QUESTION_WIDTH = 46;
constexpr std::string_view EDITS_LINE = "# edited from ";

std::optional<std::string> edits_of(std::string_view bytes) {
  while (!bytes.empty()) {
    // On a last line without a newline find returns npos, so end becomes the length left. For "ab"
    // that is 2, and the second min removes 2 characters, not 3, which ends the loop.
    const std::size_t end = std::min(bytes.find('\n'), bytes.size());
    std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(std::min(end + 1, bytes.size()));
    // A carriage return left on the name would keep it from matching a file name in listed.
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.starts_with(EDITS_LINE)) return std::string(line.substr(EDITS_LINE.size()));
  }
  return std::nullopt;
}

std::string left_on(std::time_t when) {
  std::tm local{};
  std::array<char, 40> text{};
  if (::localtime_r(&when, &local) == nullptr ||
      std::strftime(text.data(), text.size(), "%b %e at %H:%M", &local) == 0)
    return "earlier";
  return std::string("on ") + text.data();
}

bool continue_it(const LeftDraft& left) {
  const std::string what = left.edits ? "edit of " + *left.edits + ", " : "interview of";
  const std::string title = std::string(left.kind->title.data()).substr(0, QUESTION_WIDTH);
  return ask_yes_no_box("Continue the unfinished " + what + "\n" + title + "\nleft " +
                            left_on(left.draft.written()) + "?",
                        true);
}

// The saved document an edit's draft edits, as the register lists it now.
std::optional<RegisterEntry> listed(const PackageLocation& package,
                                    const std::optional<std::string>& file_name) {
  if (!file_name) return std::nullopt;
  const auto entries = read_register_entries(register_path(package));
  // Without a readable register the result is the same as for a document no longer listed: the
  // answers can still be continued, but with no entry.
  if (!entries) return std::nullopt;
  for (const RegisterEntry& entry : *entries) {
    if (entry.file_name.data() == *file_name) return entry;
  }
  return std::nullopt;
}

}  // namespace

// Only the address of package is kept, so it must outlive this object.
KeptDraft::KeptDraft(const PackageLocation& package, std::string kind,
                     std::optional<Draft> taken_over, std::optional<std::string> edits)
    : package_(&package),
      kind_(std::move(kind)),
      edits_(std::move(edits)),
      draft_(std::move(taken_over)) {}

void KeptDraft::keep(const Responses& kept) {
  // A draft taken over is written on; otherwise one is started here, and a failed start is tried
  // again at the next call.
  if (!draft_) draft_ = Draft::start(*package_);
  if (!draft_) return;  // a draft that cannot be made costs only the safety it gives
  std::string text = answer_file_text(kind_, kept);
  if (edits_) text = std::string(EDITS_LINE) + *edits_ + "\n" + text;
  draft_->write(text);
}

bool KeptDraft::run_interview(const LineTable& questionnaire, InterviewTables& tables,
                              InterviewDialogs& dialogs, InterviewAnswers& answers) {
  answers.on_change = [this](const Responses& kept) { keep(kept); };
  run_reviewed_interview(questionnaire, tables, dialogs, answers);
  // The callback holds this, so it must not stay behind in answers, which the caller owns.
  answers.on_change = nullptr;
  if (tables.interview_active == 0) drop();
  return tables.interview_active != 0;
}

// After the reset a second call does nothing, and a later keep starts a new draft.
void KeptDraft::drop() {
  if (draft_) draft_->remove();
  draft_.reset();
}

std::vector<LeftDraft> drafts_left(const PackageLocation& package, const Catalogue& catalogue) {
  std::vector<LeftDraft> found;
  for (Draft& draft : Draft::left(package)) {
    AnswerFileRead read = parse_answer_file(draft.bytes(), "draft");
    const CatalogueEntry* kind = read.ok() ? catalogue_kind(catalogue, read.answers.kind) : nullptr;
    // The name has to be read from the bytes before the draft is moved into the entry below.
    std::optional<std::string> edits = edits_of(draft.bytes());
    found.push_back({.draft = std::move(draft),
                     .read = std::move(read),
                     .kind = kind,
                     .edits = std::move(edits)});
  }
  return found;
}

std::optional<Resumed> offer_left(const PackageLocation& package, LeftDraft& left) {
  if (left.kind == nullptr) {
    if (left.read.ok()) {
      show_message("An unfinished interview of " + left.read.answers.kind,
                   "cannot be continued: its kind of document", "is no longer in the catalogue.");
    } else {
      show_message("An unfinished interview cannot be continued:", "its answers cannot be read.");
    }
    left.draft.remove();
    return std::nullopt;
  }
  if (!continue_it(left)) {
    left.draft.remove();
    return std::nullopt;
  }
  return Resumed{
      .kept = std::move(left.read.answers.responses),
      .edited_from = listed(package, left.edits),
      .draft = KeptDraft(package, left.kind->file_name.data(), std::move(left.draft), left.edits)};
}

std::optional<Resumed> offer_unfinished(const PackageLocation& package, const Catalogue& catalogue,
                                        const std::function<bool(const LeftDraft&)>& which) {
  for (LeftDraft& left : drafts_left(package, catalogue)) {
    // A draft that which turns down is neither offered nor removed here, whereas a No in
    // offer_left removes it and the loop goes on.
    if (!which(left)) continue;
    if (std::optional<Resumed> resumed = offer_left(package, left)) return resumed;
  }
  return std::nullopt;
}
