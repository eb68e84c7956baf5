// Printing: the printer question, then the pages of a document.
#pragma once

#include <cstdint>
#include <string>

#include "frame/line_file.h"

// The page bytes of lines 0..count-1: three CR LF at the top of every page,
// 55 lines each sent as a tab, the text and CR LF, a form feed between pages.
std::string document_print_bytes(const LineTable& document);

// Asks "Is printer ready on device PRN: ? " in a box with the given frame
// attribute (pre_qlo 0x4B00, rev_qlo 0x0700) and prints on Yes.
void print_document(const LineTable& document, std::uint16_t frame_attr);
