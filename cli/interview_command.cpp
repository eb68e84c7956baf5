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

// What the options ask of the run, checked before any question is asked.
struct InterviewOrder {
  OutputChoice output;
  std::optional<std::string> description;  // --save's, in PC codes
  // Saved without -o, the document is not also poured out on the terminal.
  bool to_standard_output = true;
};

// nullopt after a usage error, whose exit code is then in `refused`.
std::optional<InterviewOrder> interview_order(const CommandLine& line, int& refused) {
  refused = CLI_USAGE;
  if (line.operands.empty() && !line.has("answers")) {
    refused = usage_error("interview", "name the document KIND (see 'quillo kinds')");
    return std::nullopt;
  }
  if (line.value("answers") == "-") {
    refused =
        usage_error("interview", "the answers come from standard input; --answers needs a file");
    return std::nullopt;
  }
  const auto output =
      chosen_output("interview", line, Formats::ALL, DocumentFormat::DOC, refused);
  if (!output) return std::nullopt;
  InterviewOrder order{.output = *output, .description = std::nullopt};
  if (line.has("save")) {
    std::string why;
    order.description = description_of(line, why);
    if (!order.description) {
      refused = usage_error("interview", why);
      return std::nullopt;
    }
  }
  order.to_standard_output = line.value("output", order.description ? "" : "-") == "-";
  return order;
}

// The conversation goes where the document does not.
std::ostream& talk_of(const InterviewOrder& order) {
  return order.to_standard_output ? std::cerr : std::cout;
}

// One run of the command once its kind is known.
struct LineInterview {
  const CommandLine& line;
  const PackageLocation& package;
  const InterviewOrder& order;
  const ChosenKind& kind;
};

// The completed interview's document to -o (or standard output), its
// answers to --answers-out, and the two into the package for --save; the
// exit code.
int write_results(const LineInterview& run, const LineTable& document,
                  const InterviewAnswers& answers) {
  const std::string answer_file = answer_file_text(run.kind.questionnaire, answers.asked);
  if (run.line.has("output") || !run.order.description) {
    if (const int written = deliver_document(run.line, document, run.order.output, run.kind.title);
        written != 0)
      return written;
  }
  if (run.line.has("answers-out")) {
    const std::string out = run.line.value("answers-out");
    const WriteOutcome written = write_output(out, answer_file);
    if (!written) return job_error(out + ": " + written.reason());
  }
  if (run.order.description) {
    const SaveResult saved =
        write_saved_document(run.package, document, *run.order.description, answer_file);
    if (!saved.saved) return job_error("the document was not saved: " + saved.failure);
    talk_of(run.order) << "Saved as " << saved.file_name << ".\n";
  }
  return CLI_OK;
}

// Asks the kind's questions, from the answers given, and writes what the
// completed interview made; the exit code.
int interview_and_write(const LineInterview& run, const LineTable& questionnaire,
                        const Responses& given) {
  std::ostream& talk = talk_of(run.order);
  talk << cp437_to_utf8(run.kind.title) << ": the questions, one at a time.\n"
       << LINE_INTERVIEW_COMMANDS;
  InterviewAnswers answers{.kept = given};
  auto tables = std::make_unique<InterviewTables>();
  LineDialogs dialogs({.in = std::cin, .out = talk, .echo = ::isatty(STDIN_FILENO) != 1},
                      run.kind.title, questionnaire, answers);
  run_interview(questionnaire, *tables, dialogs, answers);
  if (tables->interview_active == 0) return not_completed(dialogs);
  if (const auto unreadable = unreadable_part(run.package, *tables)) return job_error(*unreadable);
  auto document = std::make_unique<LineTable>();
  assemble_document(run.package, *tables, *document);
  return write_results(run, *document, answers);
}

}  // namespace

int run_interview_command(int argc, char** argv) {
  const ParseResult parsed = parse_command_line("interview", argc, argv);
  if (!parsed.line) return parsed.exit_code;
  const CommandLine& line = *parsed.line;
  int refused = CLI_USAGE;
  const std::optional<InterviewOrder> order = interview_order(line, refused);
  if (!order) return refused;
  const PackageLocation package = chosen_package(line);

  AnswerFile given;
  if (line.has("answers")) {
    AnswerFileRead read = read_answer_file(line.value("answers"), NAMED_ANSWER_FILE);
    if (!read.ok()) return job_error(read.error);
    given = std::move(read.answers);
  }
  // An answer file read always names its kind, and without one a KIND is.
  const std::optional<ChosenKind> kind =
      choose_kind(package, line.operands.empty() ? given.kind : line.operands[0]);
  if (!kind) return CLI_FAULT;
  const std::unique_ptr<LineTable> questionnaire = load_questionnaire(package, *kind);
  if (!questionnaire) return CLI_FAULT;
  return interview_and_write({.line = line, .package = package, .order = *order, .kind = *kind},
                             *questionnaire, given.responses);
}
