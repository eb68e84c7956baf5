// An exported PDF read back as a reader sees it (pdftotext -bbox): every
// word with its box, page by page.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "formats/document_pdf.h"

// The PDF at pdf_path holds the document `text` (UTF-8, LF) on pages of
// `paper`: every word inside margins of at least 0.75 inch, the left one
// about an inch, 66 columns to the width between the margins,
// pdf_page_lines(paper) lines of the text on each page in order, and each
// page ending in the footer "Page N of M" about an inch from the bottom.
::testing::AssertionResult pdf_shows(const std::string& pdf_path, const std::string& text,
                                     const Paper& paper = PAPER_LETTER);
