// The viewer of a saved document: the moves of the document viewer, printing,
// the note pad, Alt-D, and the two ways out of the program.
#pragma once

#include "frame/line_file.h"
#include "frame/register.h"

enum class ViewEnd { back_to_list, delete_entry };

// Loads the entry's document into document and shows it under its
// description ("Press (ESC) for Document Menu" for entry 0) until Escape or
// Alt-D. 'M' and 'X' end the program here with exit code 0 or 1.
ViewEnd view_saved_document(int document_window, const RegisterEntry& entry, bool first_entry,
                            LineTable& document);
