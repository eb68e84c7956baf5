// pre_qlo's document viewer: document mode after an assembly, information
// mode for catalogue entry 0.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "storage/line_file.h"
#include "document_screens/program_end.h"
#include "document_screens/save.h"

enum class ViewerMode { DOCUMENT, INFORMATION };

// A document assembled from an interview: saved with its answers, E edits
// it and W tells why the line at the top of the view is there (the bottom
// border says so).
struct EditableDocument {
  SaveAnswers answers;
  // Runs the interview again with the answers in place; true when it
  // assembled a new document into the viewer's table (and renewed
  // answers.answer_file), false when it was cancelled. `saved`: the
  // document on screen is saved, so this is an edit of the saved one.
  std::function<bool(bool saved)> edit;
  // For a line of the document (from 0): its template part and the question
  // and answer that brought it, in lines of text.
  std::function<std::vector<std::string>(int line)> why;
  // Called once a save has put the document on disk.
  std::function<void()> saved;
};

// Returns Ending::back when the user goes back to the catalogue list, and
// the program's ending for 'M' and 'X' (after the offer to save an unsaved
// document); the caller ends the program. After E a new document is shown
// unsaved; a cancelled edit shows the one before as it was, saved or not.
// The package is where a save and the note pad go.
Ending run_viewer(const PackageLocation& package, ViewerMode mode, int document_window,
                  const LineTable& document, const char* title,
                  EditableDocument* editable = nullptr);
