// Why a part is in a document and where each of its lines came from, told
// in plain lines of text (PC bytes): for a user checking a document and for
// an author mending a kind.
#pragma once

#include <string>
#include <vector>

#include "engine/assemble.h"
#include "engine/interview.h"
#include "storage/line_file.h"

// Why part[index] is on the part list: the question and the answer that
// brought it, or that every document of the kind (or every one with an
// earlier part) has it.
std::vector<std::string> part_reason(const LineTable& questionnaire, const InterviewTables& tables,
                                     int index);

// For line `line` (from 0) of an assembled document: its template part and
// the part's line, then why the part is there.
std::vector<std::string> line_reason(const LineTable& questionnaire, const InterviewTables& tables,
                                     const LineSources& sources, int line);

// Every part in order: its template part, why it is there, and the document
// lines it gave, each with its template line.
std::vector<std::string> explain_document(const LineTable& questionnaire,
                                          const InterviewTables& tables, const LineTable& document,
                                          const LineSources& sources);
