// Saving a document under a description: the description dialog, then the
// document file n.doc and its register line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <optional>

#include "storage/line_file.h"
#include "storage/register.h"

// A prompt of the description dialog and the column it stands at.
struct SavePrompt {
  const char* text;
  std::int16_t col;
};
inline constexpr SavePrompt SAVE_PROMPT{.text = "Enter document description:", .col = 5};
// The long prompt starts at the window's edge to fit.
inline constexpr SavePrompt SAVE_PROMPT_UNSAVED{
    .text = "Document has not been saved; Enter description:", .col = 1};

// The most the description dialog takes.
inline constexpr std::size_t DESCRIPTION_LENGTH = 70;

// What a document assembled from an interview is saved with: the bytes of
// its answers file n.ans, and the description the dialog offers (the one it
// was last saved under, or an edited document's old one; empty for none).
struct SaveAnswers {
  std::string answer_file;
  std::string description;
  // The saved document an edit came from: the save first asks whether it
  // replaces that one (moved into deleted/) or is kept beside it. Once
  // saved, the document just saved, which a further edit would replace.
  std::optional<RegisterEntry> edited_from;
};

// Runs the dialog; on an accepted description writes the document (and its
// answers file, when answers are given) and returns true; the description
// saved is then kept in answers. Cancel or Escape return false, and so does
// a save that failed (after a message saying why).
bool save_document(const PackageLocation& package, const SavePrompt& prompt,
                   const LineTable& document, SaveAnswers* answers = nullptr);

// "This document has already been saved! " for about four seconds.
void show_saved_notice();
