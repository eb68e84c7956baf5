// An arbitrary questionnaire walked with answers drawn from the input, then
// the document merged from arbitrary template parts 0.arm to 3.arm: no table
// overruns, the document keeps its shape, and the responses the walk recorded
// (what an answer file keeps) walk the same path to the same tables.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstring>

#include "engine/amount.h"
#include "engine/assemble.h"
#include "engine/explain.h"
#include "engine/interview.h"
#include "engine/interview_replay.h"
#include "engine/scripted_dialogs.h"
#include "fuzz_files.h"
#include "storage/package_location.h"

namespace {

// Replies drawn from the input for the scripted dialogs, after checking
// what the interpreter shows against the dialogs' limits.
class FuzzReplies {
 public:
  explicit FuzzReplies(FuzzedDataProvider& in) : in_(in) {}

  const ScriptedReply& operator()(const ScriptedQuestion& q) {
    switch (q.kind) {
      case 'c':
        fuzz_check(!q.options.empty() && q.options.size() <= CHOICE_OPTIONS);
        for (const ChoiceOption& o : q.options) {
          fuzz_check(o.text.size() <= 79);
          fuzz_check(o.continuation_count >= 0 && o.continuation_count <= CONTINUATION_LINES);
        }
        reply_.chosen = in_.ConsumeIntegralInRange<int>(0, static_cast<int>(q.options.size()) - 1);
        break;
      case 'y':
        reply_.yes = in_.ConsumeBool();
        break;
      default:
        fuzz_check(q.maxlen >= 0 && q.maxlen <= ANSWER_MAXLEN);
        reply_.text = in_.ConsumeRandomLengthString(static_cast<std::size_t>(q.maxlen));
        // The real dialog asks an amount again until it passes the check.
        if (q.kind == 'a' && !amount_acceptable(reply_.text)) reply_.text.clear();
        break;
    }
    end();
    return reply_;
  }

 private:
  // Mostly Enter; now and then Back, F10 or Cancel. Back is bounded so that
  // every input ends.
  void end() {
    reply_.accept = true;
    reply_.end = Reply::ACCEPT;
    switch (in_.ConsumeIntegralInRange<int>(0, 31)) {
      case 0: reply_.accept = false; break;
      case 1:
        if (backs_++ < 64) reply_.end = Reply::BACK;
        break;
      case 2:
        reply_.end = Reply::KEEP_REST;
        break;
      default: break;
    }
  }
  int backs_ = 0;
  FuzzedDataProvider& in_;
  ScriptedReply reply_;
};

void check_tables(const InterviewTables& t) {
  fuzz_check(t.answer_count >= 0 && t.answer_count <= ANSWER_ENTRIES);
  fuzz_check(t.part_count >= 0 && t.part_count <= PART_ENTRIES);
  const char* store_end = t.store.data() + t.store.size();
  for (int i = 0; i < t.answer_count; ++i) {
    const char* text = t.answer[i].text;
    fuzz_check(text >= t.store.data() && text < store_end);
    fuzz_check(strnlen(text, static_cast<std::size_t>(store_end - text)) < static_cast<std::size_t>(store_end - text));
  }
}

// Each part's origin names a line of the questionnaire, an option line after
// it for a part choice, and a block opened by an earlier part.
void check_origins(const InterviewTables& t, int lines) {
  for (int i = 0; i < t.part_count; ++i) {
    const PartOrigin& o = t.part_origin[i];
    fuzz_check(o.line >= 0 && o.line < lines && o.condition < i);
    fuzz_check(o.cause == PartCause::OPTION ? o.option_line > o.line && o.option_line < lines
                                            : o.option_line == -1);
  }
}

// The traced assembly gives the same lines, each with a part of the list,
// the parts in list order.
void check_sources(const InterviewTables& t, const LineTable& doc, const LineTable& traced,
                   const LineSources& sources) {
  fuzz_check(traced.count == doc.count && sources.size() == static_cast<std::size_t>(doc.count));
  int part = -1;
  for (int i = 0; i < doc.count; ++i) {
    fuzz_check(std::strcmp(traced.line[i], doc.line[i]) == 0);
    fuzz_check(sources[i].part >= part && sources[i].part < t.part_count);
    part = sources[i].part;
  }
}

void check_document(const LineTable& doc) {
  fuzz_check(doc.count >= 1 && doc.count <= LINE_TABLE_LINES);
  const char* area_end = doc.text.data() + doc.text.size();
  for (int i = 0; i < doc.count; ++i) {
    const char* line = doc.line[i];
    fuzz_check(line >= doc.text.data() && line < area_end);
    fuzz_check(strnlen(line, static_cast<std::size_t>(area_end - line)) <= DOCUMENT_WIDTH);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static LineTable questionnaire;
  static InterviewTables tables;
  static LineTable document;
  FuzzedDataProvider in(data, size);
  const PackageLocation package{.dir = fuzz_dir()};
  load_lines(fuzz_file("q.txt", in.ConsumeRandomLengthString(4096)), questionnaire, AUTHORED_FILE);
  for (int part = 0; part < 4; ++part) {
    fuzz_file(std::to_string(part) + ".arm", in.ConsumeRandomLengthString(4096));
  }
  ScriptedDialogsOver<FuzzReplies> dialogs(FuzzReplies(in), false);
  InterviewAnswers answers;
  run_interview(questionnaire, tables, dialogs, answers);
  check_tables(tables);
  check_origins(tables, questionnaire.count);
  if (tables.interview_active == 1) {
    assemble_document(package, tables, document);
    check_document(document);
    static LineTable traced;
    LineSources sources;
    assemble_document(package, tables, traced, sources);
    check_sources(tables, document, traced, sources);
    explain_document(questionnaire, tables, traced, sources);
    static InterviewTables again;
    fuzz_check(replay_interview(questionnaire, again, answers.asked).complete);
    fuzz_check(again.answer_count == tables.answer_count && again.part_count == tables.part_count);
    for (int i = 0; i < tables.answer_count; ++i) {
      fuzz_check(again.answer[i].number == tables.answer[i].number);
      fuzz_check(std::strcmp(again.answer[i].text, tables.answer[i].text) == 0);
    }
    fuzz_check(std::equal(tables.part.begin(), tables.part.begin() + tables.part_count, again.part.begin()));
  }
  return 0;
}
