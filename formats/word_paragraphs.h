// A document's paragraphs as a word processor lays them out: the wrap
// undone, the indentation of the first line kept, columns lined up by blanks
// kept by tab stops, headings centred where the document centres them,
// signature and notary blocks held on one page.
#pragma once

#include <string>
#include <vector>

#include "formats/document_pdf.h"
#include "storage/line_file.h"

struct WordParagraph {
  // UTF-8, without the blanks it starts and ends with; empty for a blank
  // line. A tab stands for blanks that lined up what follows them.
  std::string text;
  int indent = 0;    // the blanks it started with, in columns of the document
  bool centred = false;
  bool keep_with_next = false;  // on the page of the paragraph after it
  bool keep_together = false;   // all its lines on one page
  // The columns (from the margin) of the left tab stops that the tabs in
  // text go to, in order.
  std::vector<int> tabs;
};

std::vector<WordParagraph> word_paragraphs(const LineTable& document);

// The width between the PDF's margins, in points.
inline double text_width(const Paper& paper) { return paper.width - 2 * PDF_MARGIN; }

// How wide `columns` of the document are on that paper, in points: the
// text width shared by its 66 columns, as the PDF shares it.
double columns_width(const Paper& paper, int columns);
