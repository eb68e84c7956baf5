// Both programs edit through one viewer: the interview's answers travel with
// the document, into its answers file on a save and back into the dialogs on E.
#include "create/document_edit.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string_view>
#include <utility>

#include "create/answer_review.h"
#include "create/question_dialogs.h"
#include "document_screens/message_box.h"
#include "document_screens/save.h"
#include "document_screens/viewer.h"
#include "engine/answer_file.h"
#include "engine/assemble.h"
#include "engine/explain.h"
#include "engine/interview_replay.h"
#include "toolkit/window.h"

namespace {

// The description the save of an edit offers: the old one marked, once,
// within what the dialog takes.
std::string edited_description(std::string_view old) {
  constexpr std::string_view mark = " (edited)";
  if (old.ends_with(mark)) return std::string(old);
  return std::string(old.substr(0, DESCRIPTION_LENGTH - mark.size())) + std::string(mark);
}

// What the save of the document on screen offers, and the saved document
// it would replace.
SaveAnswers save_answers(const CatalogueEntry& kind, const InterviewAnswers& answers,
                         std::optional<RegisterEntry> edited_from) {
  return {.answer_file = answer_file_text(kind.file_name.data(), answers.asked),
          .description = edited_from ? edited_description(edited_from->description.data()) : "",
          .edited_from = std::move(edited_from)};
}

std::string unused_message(int unused) {
  return unused == 1 ? "1 answer could not be reused:"
                     : std::to_string(unused) + " answers could not be reused:";
}

}  // namespace

Ending view_interview_document(const PackageLocation& package, const CatalogueEntry& kind,
                               const LineTable& questionnaire, InterviewTables& tables,
                               InterviewAnswers answers, LineTable& document, int document_window,
                               KeptDraft& draft, std::optional<RegisterEntry> edited_from) {
  QuestionDialogs dialogs(kind.title.data());
  LineSources sources;
  assemble_document(package, tables, document, sources);
  EditableDocument editable{
      .answers = save_answers(kind, answers, std::move(edited_from)),
      .edit = {},
      .why = [&](int line) { return line_reason(questionnaire, tables, sources, line); },
      .saved = [&] { draft.drop(); }};
  // A save made the document on screen a saved one (the save keeps it as
  // edited_from), so an edit now is an edit of that one. A cancelled edit
  // keeps the answers of the document on screen, and its draft.
  editable.edit = [&](bool on_screen_saved) {
    const std::optional<RegisterEntry> saved =
        on_screen_saved ? editable.answers.edited_from : std::nullopt;
    if (saved) draft.edits(saved->file_name.data());
    InterviewAnswers again;
    again.kept = answers.kept;
    if (!draft.run_interview(questionnaire, tables, dialogs, again)) {
      if (!saved) draft.keep(answers.kept);
      return false;
    }
    draft.keep(again.kept);
    answers = std::move(again);
    assemble_document(package, tables, document, sources);
    editable.answers = save_answers(kind, answers, saved ? saved : editable.answers.edited_from);
    return true;
  };
  const Ending end = run_viewer(package, ViewerMode::document, document_window, document,
                                kind.title.data(), &editable);
  draft.drop();  // saved, or left unsaved after the offer to save it
  return end;
}

std::optional<std::string> saved_answers_path(const PackageLocation& package,
                                              const RegisterEntry& entry) {
  const std::string_view name(entry.file_name.data());
  if (!plain_file_name(name) || name.size() <= 4 || !name.ends_with(".doc")) return std::nullopt;
  return package.path(PackageFile::saved_document,
                      std::string(name.substr(0, name.size() - 4)) + ".ans");
}

std::optional<SavedInterview> read_saved_interview(const PackageLocation& package,
                                                   const RegisterEntry& entry,
                                                   std::string_view without_answers) {
  const std::optional<std::string> path = saved_answers_path(package, entry);
  struct stat st {};
  if (!path || ::stat(path->c_str(), &st) != 0) {
    show_message("This document was saved without its answers,", without_answers);
    return std::nullopt;
  }
  AnswerFileRead read = read_answer_file(*path, ANSWER_FILE);
  if (!read.ok()) {
    show_message("The answers of this document could not be read:",
                 read.error.substr(read.error.rfind('/') + 1));
    return std::nullopt;
  }
  auto catalogue = std::make_unique<Catalogue>();
  const CatalogueEntry* kind = nullptr;
  if (load_catalogue(package.path(PackageFile::catalogue, CATALOGUE_NAME), *catalogue)) {
    kind = catalogue_kind(*catalogue, read.answers.kind);
  }
  if (kind == nullptr) {
    show_message("Its kind of document, " + read.answers.kind + ",",
                 "is no longer in the catalogue.");
    return std::nullopt;
  }
  auto questionnaire = std::make_unique<LineTable>();
  if (load_lines(package.path(PackageFile::questionnaire, kind->file_name.data()), *questionnaire,
                 AUTHORED_FILE) == 0 &&
      questionnaire->count == 0) {
    show_message(std::string(kind->file_name.data()) + " could not be read.");
    return std::nullopt;
  }
  return SavedInterview{.catalogue = std::move(catalogue),
                        .kind = kind,
                        .questionnaire = std::move(questionnaire),
                        .responses = std::move(read.answers.responses)};
}

std::optional<Ending> edit_saved_document(const PackageLocation& package,
                                          const RegisterEntry& entry, int document_window) {
  std::optional<SavedInterview> saved =
      read_saved_interview(package, entry, "so it cannot be edited.");
  if (!saved) return std::nullopt;
  const LineTable& questionnaire = *saved->questionnaire;
  const std::string file_name = entry.file_name.data();
  std::optional<Resumed> resumed = offer_unfinished(
      package, *saved->catalogue,
      [&](const LeftDraft& left) { return left.kind == saved->kind && left.edits == file_name; });
  InterviewAnswers answers;
  answers.keep_from_start = resumed.has_value();
  answers.kept = resumed ? std::move(resumed->kept) : std::move(saved->responses);
  if (const int unused = unused_responses(questionnaire, answers.kept); unused > 0 && !resumed) {
    show_message(unused_message(unused), "the questionnaire has changed since the save.");
  }
  KeptDraft draft = resumed ? std::move(resumed->draft)
                            : KeptDraft(package, saved->kind->file_name.data(), {}, file_name);
  win_hide(document_window);
  auto tables = std::make_unique<InterviewTables>();
  QuestionDialogs dialogs(saved->kind->title.data());
  if (!draft.run_interview(questionnaire, *tables, dialogs, answers)) return std::nullopt;
  auto document = std::make_unique<LineTable>();
  return view_interview_document(package, *saved->kind, questionnaire, *tables, std::move(answers),
                                 *document, document_window, draft, entry);
}
