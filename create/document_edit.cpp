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
  constexpr std::string_view MARK = " (edited)";
  if (old.ends_with(MARK)) return std::string(old);
  return std::string(old.substr(0, DESCRIPTION_LENGTH - MARK.size())) + std::string(MARK);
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

// The document on screen between its edits: its answers, where its lines
// came from, and what the viewer's save, E and W do with them.
struct ShownDocument {
  InterviewAnswers answers;
  LineSources sources;
  EditableDocument editable;
};

// A save made the document on screen a saved one (the save keeps it as
// edited_from), so an edit now is an edit of that one. A cancelled edit
// keeps the answers of the document on screen, and its draft.
bool edit_again(DocumentMaking& making, ShownDocument& shown, bool on_screen_saved) {
  const std::optional<RegisterEntry> saved =
      on_screen_saved ? shown.editable.answers.edited_from : std::nullopt;
  if (saved) making.draft.edits(saved->file_name.data());
  InterviewAnswers again;
  again.kept = shown.answers.kept;
  if (!making.run_interview(again)) {
    if (!saved) making.draft.keep(shown.answers.kept);
    return false;
  }
  making.draft.keep(again.kept);
  shown.answers = std::move(again);
  assemble_document(making.package, making.tables, making.document, shown.sources);
  shown.editable.answers =
      save_answers(making.kind, shown.answers, saved ? saved : shown.editable.answers.edited_from);
  return true;
}

// The answers of the saved document, or nullopt after a message that says
// why there are none to edit.
std::optional<AnswerFileRead> read_saved_answers(const PackageLocation& package,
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
  return read;
}

// The answers an edit begins from: those of the unfinished edit the user
// continues, or else the saved ones, with a word on any that the
// questionnaire, changed since the save, cannot use.
InterviewAnswers answers_to_edit(SavedInterview& saved, std::optional<Resumed>& resumed) {
  InterviewAnswers answers;
  answers.keep_from_start = resumed.has_value();
  answers.kept = resumed ? std::move(resumed->kept) : std::move(saved.responses);
  if (const int unused = unused_responses(*saved.questionnaire, answers.kept);
      unused > 0 && !resumed) {
    show_message(unused_message(unused), "the questionnaire has changed since the save.");
  }
  return answers;
}

}  // namespace

Ending view_interview_document(DocumentMaking& making, InterviewAnswers answers) {
  ShownDocument shown;
  shown.answers = std::move(answers);
  assemble_document(making.package, making.tables, making.document, shown.sources);
  shown.editable = {
      .answers = save_answers(making.kind, shown.answers, making.edited_from),
      .edit = [&](bool on_screen_saved) { return edit_again(making, shown, on_screen_saved); },
      .why =
          [&](int line) {
            return line_reason(making.questionnaire, making.tables, shown.sources, line);
          },
      .saved = [&] { making.draft.drop(); }};
  const Ending end = run_viewer(making.package, ViewerMode::DOCUMENT, making.document_window,
                                making.document, making.kind.title.data(), &shown.editable);
  making.draft.drop();  // saved, or left unsaved after the offer to save it
  return end;
}

std::optional<std::string> saved_answers_path(const PackageLocation& package,
                                              const RegisterEntry& entry) {
  const std::string_view name(entry.file_name.data());
  if (!plain_file_name(name) || name.size() <= 4 || !name.ends_with(".doc")) return std::nullopt;
  return package.path(PackageFile::SAVED_DOCUMENT,
                      std::string(name.substr(0, name.size() - 4)) + ".ans");
}

std::optional<SavedInterview> read_saved_interview(const PackageLocation& package,
                                                   const RegisterEntry& entry,
                                                   std::string_view without_answers) {
  std::optional<AnswerFileRead> read = read_saved_answers(package, entry, without_answers);
  if (!read) return std::nullopt;
  auto catalogue = std::make_unique<Catalogue>();
  const CatalogueEntry* kind = nullptr;
  if (load_catalogue(package.path(PackageFile::CATALOGUE, CATALOGUE_NAME), *catalogue)) {
    kind = catalogue_kind(*catalogue, read->answers.kind);
  }
  if (kind == nullptr) {
    show_message("Its kind of document, " + read->answers.kind + ",",
                 "is no longer in the catalogue.");
    return std::nullopt;
  }
  auto questionnaire = std::make_unique<LineTable>();
  if (load_lines(package.path(PackageFile::QUESTIONNAIRE, kind->file_name.data()), *questionnaire,
                 AUTHORED_FILE) == 0 &&
      questionnaire->count == 0) {
    show_message(std::string(kind->file_name.data()) + " could not be read.");
    return std::nullopt;
  }
  return SavedInterview{.catalogue = std::move(catalogue),
                        .kind = kind,
                        .questionnaire = std::move(questionnaire),
                        .responses = std::move(read->answers.responses)};
}

std::optional<Ending> edit_saved_document(const PackageLocation& package,
                                          const RegisterEntry& entry, int document_window) {
  std::optional<SavedInterview> saved =
      read_saved_interview(package, entry, "so it cannot be edited.");
  if (!saved) return std::nullopt;
  const std::string file_name = entry.file_name.data();
  std::optional<Resumed> resumed = offer_unfinished(
      package, *saved->catalogue,
      [&](const LeftDraft& left) { return left.kind == saved->kind && left.edits == file_name; });
  InterviewAnswers answers = answers_to_edit(*saved, resumed);
  auto tables = std::make_unique<InterviewTables>();
  auto document = std::make_unique<LineTable>();
  DocumentMaking making{
      .package = package,
      .kind = *saved->kind,
      .questionnaire = *saved->questionnaire,
      .tables = *tables,
      .document = *document,
      .document_window = document_window,
      .draft = resumed ? std::move(resumed->draft)
                       : KeptDraft(package, saved->kind->file_name.data(), {}, file_name),
      .edited_from = entry};
  win_hide(document_window);
  if (!making.run_interview(answers)) return std::nullopt;
  return view_interview_document(making, std::move(answers));
}
