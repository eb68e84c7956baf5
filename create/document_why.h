// rev_qlo's W: where a line of a saved document came from, told from the
// answers saved beside it.
#pragma once

#include "storage/line_file.h"
#include "storage/package_location.h"
#include "storage/register.h"

// Replays the entry's answers without a dialog and assembles the document
// again. When that gives the saved lines, a box tells for line `line` (from
// 0) its template part and the question and answer that brought it; when it
// cannot (no answers, a kind changed since the save) a message says why.
void show_saved_line_reason(const PackageLocation& package, const RegisterEntry& entry,
                            const LineTable& document, int line);
