// quillo assemble [KIND] --answers FILE: the interview replayed over an
// answer file, the document assembled as pre_qlo assembles it.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <set>

#include "cli/commands.h"
#include "cli/document_output.h"
#include "cli/kind_choice.h"
#include "cli/package_dir.h"
#include "cli/part_files.h"
#include "engine/answer_file.h"
#include "engine/assemble.h"
#include "engine/explain.h"
#include "engine/fault.h"
#include "engine/interview_lines.h"
#include "engine/interview_replay.h"
#include "formats/document_text.h"
#include "storage/file_read.h"

namespace {

// How faults name an answer file read from standard input.
constexpr std::string_view STANDARD_INPUT = "standard input";

// --explain: each part with the question and answer that brought it and
// the lines it gave, as UTF-8 text with LF line ends.
int deliver_explanation(const CommandLine& line, const PackageLocation& package,
                        const LineTable& questionnaire, const InterviewTables& tables) {
  auto document = std::make_unique<LineTable>();
  LineSources sources;
  assemble_document(package, tables, *document, sources);
  std::string text;
  for (const std::string& l : explain_document(questionnaire, tables, *document, sources)) {
    text += cp437_line_to_utf8(l) + "\n";
  }
  return deliver_bytes(line, text);
}

// What Enter gives on a question's dialog with nothing typed: the empty
// answer, Yes, or a part choice's first option.
std::string enter_value(const std::string& key) {
  if (key.find('/') != std::string::npos) return "1";
  if (key.starts_with('#')) return "yes";
  return "";
}

class Assembly {
 public:
  Assembly(std::string file, const AnswerFile& answers, bool allow_missing)
      : file_(std::move(file)), responses_(answers.responses), allow_missing_(allow_missing) {}

  // Every fault of the answers on standard error; true when there were none.
  bool run(const LineTable& questionnaire, InterviewTables& tables) {
    bool sound = known_keys(questionnaire);
    std::vector<std::string> missing;
    for (;;) {
      const ReplayOutcome outcome = replay_interview(questionnaire, tables, responses_);
      for (const Refusal& r : outcome.refused) {
        fault(r.response.line,
              r.response.key + " \"" + cp437_line_to_utf8(r.response.value) + "\": " + r.reason);
        sound = false;
      }
      if (outcome.complete || !outcome.refused.empty() || outcome.missing_key.empty()) {
        if (!outcome.complete && outcome.refused.empty()) sound = false;
        for (const Response& r : surplus_repeats(responses_, outcome.asked)) {
          fault(r.line, r.key + " is given again, and no question asks it again");
          sound = false;
        }
        break;
      }
      missing.push_back(outcome.missing_key + " (" + cp437_line_to_utf8(outcome.missing_prompt) +
                        ")");
      responses_.push_back({outcome.missing_key, enter_value(outcome.missing_key), 0});
    }
    if (!allow_missing_) {
      for (const std::string& m : missing) fault(0, "no answer for " + m);
      sound = sound && missing.empty();
    }
    return sound;
  }

 private:
  void fault(int line, const std::string& what) {
    std::fprintf(stderr, "quillo: %s\n",
                 format_fault({.file = file_, .line = line, .message = what}).c_str());
  }

  // A key no question of the questionnaire has is a slip of the pen; keys of
  // questions on a branch the answers do not take are passed over.
  bool known_keys(const LineTable& questionnaire) {
    std::set<std::string> keys;
    for (int i = 0; i < questionnaire.count; ++i) keys.insert(question_key(questionnaire.line[i]));
    bool sound = true;
    for (const Response& r : responses_) {
      if (keys.contains(r.key)) continue;
      fault(r.line, "no question of the questionnaire has the key " + r.key);
      sound = false;
    }
    return sound;
  }

  std::string file_;
  Responses responses_;
  bool allow_missing_;
};

// The answer file at `file`, or standard input for "-", held to the size
// an answer file may have.
AnswerFileRead read_answers(const std::string& file) {
  if (file != "-") return read_answer_file(file, NAMED_ANSWER_FILE);
  std::string text;
  char chunk[4096];
  for (ssize_t n; (n = ::read(STDIN_FILENO, chunk, sizeof chunk)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    text.append(chunk, static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
    const int error = n < 0 ? errno : text.size() > NAMED_ANSWER_FILE.limit ? READ_TOO_LARGE : 0;
    if (error != 0)
      return {{}, std::string(STANDARD_INPUT) + ": " + read_refusal(error, NAMED_ANSWER_FILE)};
  }
  return parse_answer_file(text, STANDARD_INPUT);
}

}  // namespace

int run_assemble(int argc, char** argv) {
  const ParseResult parsed = parse_command_line("assemble", argc, argv);
  if (!parsed.line) return parsed.exit_code;
  const CommandLine& line = *parsed.line;
  if (!line.has("answers")) return usage_error("assemble", "--answers FILE is needed");
  if (line.has("explain") && (line.has("format") || line.has("paper")))
    return usage_error("assemble", "--explain writes plain text: no --format or --paper");
  int refused = CLI_USAGE;
  const auto output =
      chosen_output("assemble", line, Formats::ALL, DocumentFormat::DOC, refused);
  if (!output) return refused;
  const PackageLocation package = chosen_package(line);

  const std::string given = line.value("answers");
  const std::string file = given == "-" ? std::string(STANDARD_INPUT) : given;
  const AnswerFileRead read = read_answers(given);
  if (!read.ok()) return job_error(read.error);  // "FILE:LINE: what", as every fault
  // A read answer file always names its kind.
  const std::optional<ChosenKind> kind =
      choose_kind(package, line.operands.empty() ? read.answers.kind : line.operands[0]);
  if (!kind) return CLI_FAULT;

  const std::unique_ptr<LineTable> questionnaire = load_questionnaire(package, *kind);
  if (!questionnaire) return CLI_FAULT;
  auto tables = std::make_unique<InterviewTables>();
  if (!Assembly(file, read.answers, line.has("allow-missing")).run(*questionnaire, *tables))
    return CLI_FAULT;
  if (const auto unreadable = unreadable_part(package, *tables)) return job_error(*unreadable);
  if (line.has("explain")) return deliver_explanation(line, package, *questionnaire, *tables);
  auto document = std::make_unique<LineTable>();
  assemble_document(package, *tables, *document);
  return deliver_document(line, *document, *output, kind->title);
}
