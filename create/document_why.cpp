// The saved document's lines are what its answers gave at the save; the
// sources of a fresh assembly hold for them only while the kind still
// assembles those answers into the same lines.
#include "create/document_why.h"

#include <cstring>
#include <memory>

#include "create/document_edit.h"
#include "document_screens/message_box.h"
#include "engine/assemble.h"
#include "engine/explain.h"
#include "engine/interview_replay.h"

namespace {

bool same_lines(const LineTable& a, const LineTable& b) {
  if (a.count != b.count) return false;
  for (int i = 0; i < a.count; ++i) {
    if (std::strcmp(a.line[i], b.line[i]) != 0) return false;
  }
  return true;
}

}  // namespace

void show_saved_line_reason(const PackageLocation& package, const RegisterEntry& entry,
                            const LineTable& document, int line) {
  const std::optional<SavedInterview> saved =
      read_saved_interview(package, entry, "so where its lines came from is not known.");
  if (!saved) return;
  auto tables = std::make_unique<InterviewTables>();
  auto again = std::make_unique<LineTable>();
  LineSources sources;
  if (replay_interview(*saved->questionnaire, *tables, saved->responses).complete) {
    assemble_document(package, *tables, *again, sources);
  }
  if (again->count == 0 || !same_lines(*again, document)) {
    show_message("Its kind of document has changed since the save,",
                 "so where its lines came from is not known.");
    return;
  }
  show_text_box(line_reason(*saved->questionnaire, *tables, sources, line));
}
