// pre_qlo's document viewer: document mode after an assembly, information
// mode for catalogue entry 0.
#pragma once

#include <cstdint>

#include "frame/line_file.h"

enum class ViewerMode { document, information };

// 0: the document on screen has not been saved.
extern std::int16_t saved_flag;

// Returns when the user goes back to the catalogue list; 'M' and 'X' end the
// process (note pad written back, screen closed) with exit code 0 or 1.
void run_viewer(ViewerMode mode, int document_window, const LineTable& document,
                const char* title);
