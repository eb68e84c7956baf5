// A document as a Word file (Office Open XML, .docx) for the word processor
// of whoever receives it: its paragraphs to flow again, on the paper and
// margins of the PDF, "Page N of M" in the footer, the title in the file's
// properties.
#pragma once

#include <string>
#include <string_view>

#include "formats/document_pdf.h"
#include "storage/line_file.h"

// The file's bytes, with title (UTF-8) as its title; empty when the archive
// could not be made.
std::string document_docx(const LineTable& document, std::string_view title, const Paper& paper);
