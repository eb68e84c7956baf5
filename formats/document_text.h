// A document's lines (code page 437, as the line table holds them) in UTF-8,
// each character as the glyph the screen shows for it.
#pragma once

#include <string>
#include <string_view>

#include "storage/line_file.h"

// One line of code page 437 bytes in UTF-8.
std::string cp437_line_to_utf8(std::string_view line);

// Every line in UTF-8 with a LF after it.
std::string document_utf8_text(const LineTable& document);
