// Saving a document under a description: the description dialog, then the
// document file n.doc and its register line.
#pragma once

#include <string>

#include "storage/line_file.h"

inline constexpr const char* SAVE_PROMPT = "Enter document description:";
inline constexpr const char* SAVE_PROMPT_UNSAVED =
    "Document has not been saved; Enter description:";

// What a document assembled from an interview is saved with: the bytes of
// its answers file n.ans, and the description the dialog offers (the one it
// was last saved under, or an edited document's old one; empty for none).
struct SaveAnswers {
  std::string answer_file;
  std::string description;
};

// Runs the dialog; on an accepted description writes the document (and its
// answers file, when answers are given) and sets saved_flag to 1; the
// description saved is then kept in answers. Cancel or Escape leave
// saved_flag at 0, and so does a save that failed (after a message saying why).
void save_document(const char* prompt, const LineTable& document, SaveAnswers* answers = nullptr);

// "This document has already been saved! " for about four seconds.
void show_saved_notice();
