// Saving a document under a description: the description dialog, then the
// document file n.doc and its register line.
#pragma once

#include "frame/line_file.h"

inline constexpr const char* SAVE_PROMPT = "Enter document description:";
inline constexpr const char* SAVE_PROMPT_UNSAVED =
    "Document has not been saved; Enter description:";

// Runs the dialog; on an accepted description writes the document and sets
// saved_flag to 1. Cancel or Escape leave saved_flag at 0, and so does a save
// that failed (after a message saying why).
void save_document(const char* prompt, const LineTable& document);

// "This document has already been saved! " for about four seconds.
void show_saved_notice();
