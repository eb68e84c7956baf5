// The explanations read the part origins the interview kept and the line
// sources of the assembly; they never walk or merge anything again.
#include "engine/explain.h"

#include "engine/interview_lines.h"

namespace {

std::string at_line(int line) { return "(questionnaire line " + std::to_string(line + 1) + ")"; }

// The questionnaire's line, or nothing for an index it does not have (tables
// filled from another questionnaire).
std::string_view questionnaire_line(const LineTable& questionnaire, int line) {
  return line >= 0 && line < questionnaire.count ? std::string_view(questionnaire.line[line])
                                                 : std::string_view{};
}

std::string part_name(const InterviewTables& tables, int index) {
  return template_part_name(tables.part[index]);
}

}  // namespace

// A part brought by an answer is explained by that answer alone, even inside an "#if" block. One
// that needed no answer is traced through the part its block depends on, by calling this function
// again for that part. The index must be that of a part on the list; it is not checked here.
std::vector<std::string> part_reason(const LineTable& questionnaire, const InterviewTables& tables,
                                     int index) {
  const PartOrigin& origin = tables.part_origin[index];
  switch (origin.cause) {
    case PartCause::YES:
    case PartCause::OPTION: {
      // The chosen option is not stored as text but read again from its questionnaire line, so the
      // questionnaire must be the one the tables were filled from. With option_line 5, the sixth
      // line gives the answer "Yearly".
      const std::string_view answer =
          origin.cause == PartCause::YES
              ? std::string_view("Yes")
              : option_text(questionnaire_line(questionnaire, origin.option_line));
      return {"Question " + at_line(origin.line) + ": " +
                  std::string(prompt_of(questionnaire_line(questionnaire, origin.line))),
              "Answer: " + std::string(answer)};
    }
    case PartCause::EVERY_DOCUMENT:
      break;
  }
  const int block = origin.condition;
  // A condition is an index into the part list, -1 outside a block. Accepting only an earlier
  // index makes every further call work on a smaller one, so the recursion ends whatever the
  // tables hold.
  if (block < 0 || block >= index)
    return {"In every document of this kind " + at_line(origin.line) + "."};
  // For part 6 at index 3 with condition 1, this names 2.arm, and the question and answer that
  // brought 2.arm follow.
  std::vector<std::string> lines{"In every document with part " + part_name(tables, block) + " " +
                                 at_line(origin.line) + ", which is there by:"};
  for (std::string& l : part_reason(questionnaire, tables, block)) lines.push_back(std::move(l));
  return lines;
}

std::vector<std::string> line_reason(const LineTable& questionnaire, const InterviewTables& tables,
                                     const LineSources& sources, int line) {
  const LineSource source = line >= 0 && static_cast<std::size_t>(line) < sources.size()
                                ? sources[static_cast<std::size_t>(line)]
                                : LineSource{};
  if (source.part < 0 || source.part >= tables.part_count)
    return {"This line comes from no template part."};
  // The document line counts from 0 and gets 1 added; template_line already counts from 1 and is
  // shown as it is.
  std::vector<std::string> lines{
      "Line " + std::to_string(line + 1) + " of the document comes from line " +
      std::to_string(source.template_line) + " of part " + part_name(tables, source.part) + "."};
  for (std::string& l : part_reason(questionnaire, tables, source.part))
    lines.push_back(std::move(l));
  return lines;
}

std::vector<std::string> explain_document(const LineTable& questionnaire,
                                          const InterviewTables& tables, const LineTable& document,
                                          const LineSources& sources) {
  std::vector<std::string> out;
  for (int i = 0; i < tables.part_count; ++i) {
    if (i > 0) out.emplace_back();
    out.push_back("Part " + std::to_string(i + 1) + ": " + part_name(tables, i));
    for (const std::string& l : part_reason(questionnaire, tables, i)) out.push_back("  " + l);
    // The size before the document lines are added tells afterwards whether the part gave one.
    const std::size_t first = out.size();
    // Both lengths bound the loop, so a document line without a source is left out.
    for (int n = 0; n < document.count && static_cast<std::size_t>(n) < sources.size(); ++n) {
      const LineSource& s = sources[static_cast<std::size_t>(n)];
      // Sources hold the part's index on the list, not its number, so a part listed twice shows
      // under each entry only the lines that entry gave.
      if (s.part != i) continue;
      out.push_back("  line " + std::to_string(n + 1) + " (from line " +
                    std::to_string(s.template_line) + "): " + document.line[n]);
    }
    if (out.size() == first) out.emplace_back("  It gave no line of the document.");
  }
  return out;
}
