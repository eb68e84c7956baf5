// quillo interview KIND: the interview of pre_qlo as lines on standard input
// and output, the document then written, and saved into the package when
// asked, as pre_qlo saves it. The conversation goes to standard error when
// the document goes to standard output, so a pipe gets the document alone.
#include <unistd.h>

#include <iostream>
#include <memory>

#include "charset/cp437.h"
#include "cli/commands.h"
#include "cli/document_output.h"
#include "cli/kind_choice.h"
#include "cli/line_dialogs.h"
#include "cli/package_dir.h"
#include "cli/part_files.h"
#include "engine/answer_file.h"
#include "engine/assemble.h"
#include "storage/file_read.h"
#include "storage/file_write.h"
#include "storage/save_file.h"

namespace {

constexpr std::size_t DESCRIPTION_LENGTH = 70;  // as the save dialog's field takes it

// The description of --save in PC codes, or why it cannot be one.
std::optional<std::string> description_of(const CommandLine& line, std::string& refusal) {
  std::string pc;
  std::size_t bad = 0;
  const std::string given = line.value("save");
  if (!utf8_to_cp437(given, pc, bad)) {
    refusal = "the description has a character a document's register cannot hold";
  } else if (!description_acceptable(pc)) {
    refusal = "the description needs a letter or a digit";
  } else if (pc.size() > DESCRIPTION_LENGTH) {
    refusal = "the description has more than 70 characters";
  } else {
    return pc;
  }
  return std::nullopt;
}

// Why the interview ended without a document; 1.
int not_completed(const LineDialogs& dialogs) {
  return job_error(dialogs.input_ended()
                       ? "interview: the input ended before the last answer; nothing was written"
                       : "interview: quit; nothing was written");
}

}  // namespace

int run_interview_command(int argc, char** argv) {
  const ParseResult parsed = parse_command_line("interview", argc, argv);
  if (!parsed.line) return parsed.exit_code;
  const CommandLine& line = *parsed.line;
  if (line.operands.empty() && !line.has("answers"))
    return usage_error("interview", "name the document KIND (see 'quillo kinds')");
  if (line.value("answers") == "-")
    return usage_error("interview", "the answers come from standard input; --answers needs a file");
  int refused = CLI_USAGE;
  const auto output =
      chosen_output("interview", line, "doc|text|pdf|docx|odt", DocumentFormat::DOC, refused);
  if (!output) return refused;
  std::optional<std::string> description;
  if (line.has("save")) {
    std::string why;
    description = description_of(line, why);
    if (!description) return usage_error("interview", why);
  }
  const PackageLocation package = chosen_package(line);

  AnswerFile given;
  if (line.has("answers")) {
    AnswerFileRead read = read_answer_file(line.value("answers"), NAMED_ANSWER_FILE);
    if (!read.ok()) return job_error(read.error);
    given = std::move(read.answers);
  }
  const std::string kind_name = line.operands.empty() ? given.kind : line.operands[0];
  if (kind_name.empty())
    return job_error(line.value("answers") + ": no \"kind = \" line, and no KIND given");
  const std::optional<ChosenKind> kind = choose_kind(package, kind_name);
  if (!kind) return CLI_FAULT;
  const std::unique_ptr<LineTable> questionnaire = load_questionnaire(package, *kind);
  if (!questionnaire) return CLI_FAULT;

  // Saved without -o, the document is not also poured out on the terminal.
  const bool to_standard_output = line.value("output", description ? "" : "-") == "-";
  std::ostream& talk = to_standard_output ? std::cerr : std::cout;
  talk << cp437_to_utf8(kind->title) << ": the questions, one at a time.\n"
       << LINE_INTERVIEW_COMMANDS;
  InterviewAnswers answers{.kept = given.responses};
  auto tables = std::make_unique<InterviewTables>();
  LineDialogs dialogs(std::cin, talk, kind->title, *questionnaire, answers,
                      ::isatty(STDIN_FILENO) != 1);
  run_interview(*questionnaire, *tables, dialogs, answers);
  if (tables->interview_active == 0) return not_completed(dialogs);
  if (const auto unreadable = unreadable_part(package, *tables)) return job_error(*unreadable);

  auto document = std::make_unique<LineTable>();
  assemble_document(package, *tables, *document);
  const std::string answer_file = answer_file_text(kind->questionnaire, answers.asked);
  if (line.has("output") || !description) {
    if (const int written = deliver_document(line, *document, *output, kind->title); written != 0)
      return written;
  }
  if (line.has("answers-out")) {
    const std::string out = line.value("answers-out");
    const WriteOutcome written = write_output(out, answer_file);
    if (!written) return job_error(out + ": " + written.reason());
  }
  if (description) {
    const SaveResult saved = write_saved_document(package, *document, *description, answer_file);
    if (!saved.saved) return job_error("the document was not saved: " + saved.failure);
    talk << "Saved as " << saved.file_name << ".\n";
  }
  return CLI_OK;
}
