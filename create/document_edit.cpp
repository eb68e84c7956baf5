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

bool same_name(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// The catalogue entry of a kind named in an answer file; file names are
// compared as DOS compares them, without regard to case.
const CatalogueEntry* kind_in(const Catalogue& catalogue, std::string_view kind) {
  for (int i = 1; i < catalogue.count; ++i) {
    if (same_name(catalogue.entry[i].file_name.data(), kind)) return &catalogue.entry[i];
  }
  return nullptr;
}

// The description the save of an edit offers: the old one marked, once,
// within what the dialog takes.
std::string edited_description(std::string_view old) {
  constexpr std::string_view mark = " (edited)";
  if (old.ends_with(mark)) return std::string(old);
  return std::string(old.substr(0, DESCRIPTION_LENGTH - mark.size())) + std::string(mark);
}

std::string unused_message(int unused) {
  return unused == 1 ? "1 answer could not be reused:"
                     : std::to_string(unused) + " answers could not be reused:";
}

}  // namespace

Ending view_interview_document(const PackageLocation& package, const CatalogueEntry& kind,
                               const LineTable& questionnaire, InterviewTables& tables,
                               InterviewAnswers answers, LineTable& document, int document_window,
                               std::string description, std::optional<RegisterEntry> edited_from) {
  QuestionDialogs dialogs(kind.title.data());
  LineSources sources;
  assemble_document(package, tables, document, sources);
  EditableDocument editable{
      .answers = {.answer_file = answer_file_text(kind.file_name.data(), answers.asked),
                  .description = std::move(description),
                  .edited_from = std::move(edited_from)},
      .edit = {},
      .why = [&](int line) { return line_reason(questionnaire, tables, sources, line); }};
  // A cancelled edit keeps the answers of the document on screen.
  editable.edit = [&] {
    InterviewAnswers again;
    again.kept = answers.kept;
    run_reviewed_interview(questionnaire, tables, dialogs, again);
    if (tables.interview_active == 0) return false;
    answers = std::move(again);
    assemble_document(package, tables, document, sources);
    editable.answers.answer_file = answer_file_text(kind.file_name.data(), answers.asked);
    return true;
  };
  return run_viewer(package, ViewerMode::document, document_window, document, kind.title.data(),
                    &editable);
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
    kind = kind_in(*catalogue, read.answers.kind);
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
  if (const int unused = unused_responses(questionnaire, saved->responses); unused > 0) {
    show_message(unused_message(unused), "the questionnaire has changed since the save.");
  }
  win_hide(document_window);
  auto tables = std::make_unique<InterviewTables>();
  InterviewAnswers answers;
  answers.kept = std::move(saved->responses);
  QuestionDialogs dialogs(saved->kind->title.data());
  run_reviewed_interview(questionnaire, *tables, dialogs, answers);
  if (tables->interview_active == 0) return std::nullopt;
  auto document = std::make_unique<LineTable>();
  return view_interview_document(package, *saved->kind, questionnaire, *tables, std::move(answers),
                                 *document, document_window,
                                 edited_description(entry.description.data()), entry);
}
