// pre_qlo's document viewer: document mode after an assembly, information
// mode for catalogue entry 0.
#pragma once

#include <cstdint>

#include "frame/line_file.h"
#include "output/program_end.h"

enum class ViewerMode { document, information };

// 0: the document on screen has not been saved.
extern std::int16_t saved_flag;

// Returns Ending::back when the user goes back to the catalogue list, and
// the program's ending for 'M' and 'X' (after the offer to save an unsaved
// document); the caller ends the program.
Ending run_viewer(ViewerMode mode, int document_window, const LineTable& document,
                  const char* title);
