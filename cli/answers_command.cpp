// quillo answers KIND: an answer file to fill in, every question of every
// path in questionnaire order, with its prompt, its options and its branch
// as comments.
#include <algorithm>
#include <cstdio>
#include <string_view>

#include "cli/commands.h"
#include "cli/kind_choice.h"
#include "cli/package_dir.h"
#include "engine/questionnaire_script.h"
#include "formats/document_text.h"

namespace {

// What Enter would give on the dialog: Yes, a part choice's first option,
// else the empty answer.
std::string value_in_place(const ScriptQuestion& q) {
  // Has to agree with enter_value in cli/assemble_command.cpp, which picks the same defaults from
  // the key instead of the kind.
  if (q.kind == LineKind::YES_NO_QUESTION) return "yes";
  if (q.kind == LineKind::PART_CHOICE_QUESTION) return "1";
  return "";
}

std::string question_lines(const Script& script, const ScriptQuestion& q) {
  std::string text = "\n";
  // A negative block means the question is not tied to a part, so it gets no note. Otherwise the
  // note quotes the answer that brings the part in, or the part's number when no such answer is
  // recorded.
  if (q.block >= 0) {
    const auto by = script.part_answer.find(q.block);
    text += by != script.part_answer.end() && !by->second.empty()
                ? "# (asked only when " + by->second + ")\n"
                : "# (asked only when part " + std::to_string(q.block) + " is in)\n";
  }
  text += "# " + cp437_line_to_utf8(q.prompt) + "\n";
  // The help the dialog shows on F1, as the questionnaire's "?" lines.
  for (std::string_view rest = q.help; !rest.empty();) {
    // Both min calls serve a last line without a newline: for "ab\ncd" the first pass removes 3
    // characters, the second finds no newline, takes "cd" and removes 2, not 3, which ends the
    // loop.
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    text += "# ? " + cp437_line_to_utf8(rest.substr(0, end)) + "\n";
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  switch (q.kind) {
    case LineKind::YES_NO_QUESTION:
      text += "#   yes or no\n";
      break;
    case LineKind::CHOICE_QUESTION:
      // The last option is left out, and the "any other text" line stands in its place. Writing j
      // + 1 < size() keeps an empty list from wrapping below zero.
      for (std::size_t j = 0; j + 1 < q.options.size(); ++j)
        text += "#   " + cp437_line_to_utf8(q.options[j].text) + "\n";
      text += "#   or any other text\n";
      break;
    case LineKind::PART_CHOICE_QUESTION:
      // Numbered from 1, so that the "1" of value_in_place means the first option.
      for (std::size_t j = 0; j < q.options.size(); ++j)
        text +=
            "#   " + std::to_string(j + 1) + ": " + cp437_line_to_utf8(q.options[j].text) + "\n";
      break;
    case LineKind::AMOUNT_QUESTION:
      text += "#   an amount in figures, as 1,250.00\n";
      break;
    default:
      break;
  }
  // The key comes from question_key, which assemble also uses to recognise the keys of an answer
  // file.
  const std::string key = question_key(script.lines[static_cast<std::size_t>(q.line)]);
  return text + key + " = " + value_in_place(q) + "\n";
}

}  // namespace

int run_answers(int argc, char** argv) {
  const ParseResult parsed = parse_command_line("answers", argc, argv);
  // No line also covers --help, where the exit code is CLI_OK.
  if (!parsed.line) return parsed.exit_code;
  const PackageLocation package = chosen_package(*parsed.line);
  const std::optional<ChosenKind> kind = choose_kind(package, parsed.line->operands[0]);
  if (!kind) return CLI_FAULT;
  const Script script = read_script(package.dir, kind->questionnaire);
  // A questionnaire without lines counts as unreadable.
  if (script.lines.empty()) return job_error("cannot read " + script.file());
  std::string text = "# Answers for " + cp437_line_to_utf8(kind->title) +
                     "\n# Write each answer after \"= \". Questions marked \"asked only when\" "
                     "belong\n# to a branch; their answers are passed over when the branch is "
                     "not taken.\n# Assemble with: quillo assemble --answers FILE\n";
  // Lets assemble run without a KIND operand, as it then takes the kind from the answer file.
  text += "kind = " + kind->questionnaire + "\n";
  for (const ScriptQuestion& q : script.questions) text += question_lines(script, q);
  std::fputs(text.c_str(), stdout);
  return CLI_OK;
}
