// The walk over every path and the rules each assembled path keeps: every
// part has its template, every reference names an answer the path asks,
// every asked answer is used, amounts are written out, lines fit.
#include "engine/path_walk.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/path_dialogs.h"
#include "engine/amount.h"
#include "engine/answer_reference.h"
#include "engine/assemble.h"

namespace {

namespace fs = std::filesystem;

constexpr int PATHS_PER_DOCUMENT = 4096;

// Where a template part refers to answers: number -> the first line (from 1).
struct References {
  std::map<int, int> figures;  // '@n'
  std::map<int, int> words;    // '!n'
};

// try_emplace keeps the first line on which a number stands, so a fault points there however often
// the reference recurs. A file that cannot be read yields no lines and so no references.
References references_of(const std::string& path) {
  References refs;
  const std::vector<std::string> lines = read_text_lines(path);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const std::string& l = lines[k];
    if (l.starts_with("/*")) continue;  // the merge passes comment lines over
    for (auto ref = next_reference(l, 0); ref; ref = next_reference(l, ref->end))
      (ref->marker == '@' ? refs.figures : refs.words)
          .try_emplace(ref->number, static_cast<int>(k) + 1);
  }
  return refs;
}

// The most an answer can take of the store: a typed answer fills the field,
// a chosen option is copied whole.
std::size_t worst_case_bytes(const ScriptQuestion& q) {
  // Options longer than the field raise the figure, and the added byte is the terminator. A
  // question without options counts ANSWER_MAXLEN + 1.
  std::size_t most = ANSWER_MAXLEN;
  for (const ScriptOption& o : q.options) most = std::max(most, o.text.size());
  return most + 1;
}

// Returns the first entry with this number, or null when the path did not ask it. The text belongs
// to the interview tables, which the next walk fills anew.
const char* answer_text(const InterviewTables& t, int number) {
  for (int i = 0; i < t.answer_count; ++i)
    if (t.answer[static_cast<std::size_t>(i)].number == number)
      return t.answer[static_cast<std::size_t>(i)].text;
  return nullptr;
}

// Checks one finished walk. It holds references to the script, tables, report and template cache,
// so they must outlive it; only the path's description and the set of answered numbers are its
// own.
class PathCheck {
 public:
  PathCheck(const Script& script, const InterviewTables& tables, WalkReport& report,
            std::map<std::string, References>& refs, std::string path)
      : script_(script), t_(tables), report_(report), refs_(refs), path_(std::move(path)) {}

  void run(const PathReplies& dialogs, LineTable& document) {
    for (const StepFault& f : dialogs.faults()) at_line(f.line, f.message);
    if (t_.interview_active != 1 || dialogs.typed_answer_pending())
      at_line(dialogs.last_asked(), "the walk did not complete after this question");
    limits(dialogs);
    // This must come before parts(), which reads the answered_ set filled here.
    answers();
    parts();
    assembled(document);
  }

 private:
  // The report is keyed by the fault, so one that many paths share is listed once, with the first
  // path that showed it.
  void fault(Fault f) { report_.faults.try_emplace(std::move(f), path_); }
  // Script lines count from 0 and reported lines from 1; a line of -1 becomes 0, a fault that
  // belongs to no line.
  void at_line(int line, std::string what) { fault({script_.file(), line + 1, std::move(what)}); }
  void at_part_line(int part, std::string what) {
    const auto it = script_.part_line.find(part);
    at_line(it == script_.part_line.end() ? -1 : it->second, std::move(what));
  }
  void in_template(const std::string& name, int line, std::string what) {
    fault({script_.dir + name, line, std::move(what)});
  }

  // The interpreter passes over a question that no longer fits its tables;
  // a path that fills them may have lost one.
  void limits(const PathReplies& dialogs) {
    if (t_.answer_count >= ANSWER_ENTRIES)
      at_line(dialogs.last_asked(),
              "the path fills all 50 answers: a later question is passed over");
    // Each text counts with its terminator. The test below reports a store with at most one byte
    // left: of 2000 bytes, a sum of 1998 passes and 1999 is reported.
    std::size_t stored = 0;
    for (int i = 0; i < t_.answer_count; ++i)
      stored += std::strlen(t_.answer[static_cast<std::size_t>(i)].text) + 1;
    if (stored + 1 >= static_cast<std::size_t>(ANSWER_STORE))
      at_line(dialogs.last_asked(),
              "the path fills the 2000-byte answer store: a later question is passed over");
    if (t_.part_count >= PART_ENTRIES)
      at_line(dialogs.last_asked(), "the path fills all 100 parts: a later part is dropped");
    // The walk types short answers, so the real sum says little about a user's. This one takes the
    // longest answer each question allows; a sum that just fills the store passes.
    std::size_t worst = 0;
    for (int i = 0; i < t_.answer_count; ++i) {
      const ScriptQuestion* q = script_.answer(t_.answer[static_cast<std::size_t>(i)].number);
      if (q != nullptr) worst += worst_case_bytes(*q);
    }
    if (worst > ANSWER_STORE)
      at_line(-1, "full-length answers on a path would overrun the 2000-byte answer store");
  }

  void answers() {
    for (int i = 0; i < t_.answer_count; ++i)
      answered_.insert(t_.answer[static_cast<std::size_t>(i)].number);
  }

  const References& references(const std::string& name) {
    // The cache belongs to walk_document, so each template is read once for all paths. A std::map
    // does not move its entries on insertion, so the returned reference stays valid.
    const auto [it, fresh] = refs_.try_emplace(name);
    if (fresh) it->second = references_of(script_.dir + name);
    return it->second;
  }

  void parts() {
    std::set<std::string> seen;
    std::set<int> figures, words;
    bool missing = false;
    for (int i = 0; i < t_.part_count; ++i) {
      const int part = t_.part[static_cast<std::size_t>(i)];
      report_.parts.insert(part);
      // Named as the merge names it: two numbers that agree in their low 16
      // bits are one file.
      const std::string name = template_part_name(part);
      // A repeated part is reported but still checked below; faults found again fall on the same
      // key in the report.
      if (!seen.insert(name).second)
        at_part_line(part, "part " + name + " is added twice on a path");
      if (!fs::is_regular_file(script_.dir + name)) {
        at_part_line(part, "part " + std::to_string(part) + " has no template file " + name);
        missing = true;
        continue;
      }
      const References& r = references(name);
      for (const auto& [n, line] : r.figures) refer(name, line, n, false);
      for (const auto& [n, line] : r.words) refer(name, line, n, true);
      for (const auto& [n, line] : r.figures) figures.insert(n);
      for (const auto& [n, line] : r.words) words.insert(n);
    }
    // Without every template the answers' uses are not known.
    if (missing) return;
    // Works from the answers the path really stored, so a question on a branch not taken is not
    // called unused.
    for (int n : answered_) {
      const ScriptQuestion* q = script_.answer(n);
      const int line = q == nullptr ? -1 : q->line;
      const std::string answer = "answer " + std::to_string(n);
      if (!figures.contains(n) && !words.contains(n))
        at_line(line, answer + " is asked but no part of the path uses it");
      // An amount with only '@n' or only '!n' in the path's parts is reported. The two may stand
      // in different parts, since the sets gather over the whole path.
      if (q != nullptr && q->kind == LineKind::AMOUNT_QUESTION &&
          !(figures.contains(n) && words.contains(n))) {
        at_line(line, answer + " is an amount not given both in figures and in words");
      }
    }
  }

  // Checks one reference against this path's answers. One never asked stops here, as there is no
  // text to convert; a '!' on an answer that is no amount is reported and still converted, so it
  // can yield a second fault.
  void refer(const std::string& part, int line, int n, bool words) {
    const std::string ref = std::string(words ? "!" : "@") + std::to_string(n);
    const char* answer = answer_text(t_, n);
    if (answer == nullptr) {
      in_template(part, line, "refers to " + ref + ", which the path never asks");
      return;
    }
    if (!words) return;
    const ScriptQuestion* q = script_.answer(n);
    if (q != nullptr && q->kind != LineKind::AMOUNT_QUESTION)
      in_template(part, line, "writes " + ref + " in words, but it is no amount");
    std::array<char, AMOUNT_WORDS_BUFFER> out{};
    // A result of 0 marks an amount that cannot be put in words; the merge would then print the
    // error text in the document.
    if (amount_in_words(amount_value(answer), out.data()) == 0)
      in_template(part, line, ref + " would print \"" + std::string(AMOUNT_ERROR) + "\"");
  }

  void assembled(LineTable& document) {
    // The same two passes as assemble_document, so the limits can be seen.
    const std::size_t merged = merge_document({.dir = script_.dir}, t_, document);
    // Wrapping comes after the merge and can add lines, so the byte limit is tested on the merge's
    // result and the line count and widths on the wrapped table.
    wrap_document(document, merged);
    if (merged >= static_cast<std::size_t>(LINE_TEXT_LIMIT))
      at_line(-1, "a path's document reaches 64,000 bytes: the rest is cut off");
    if (document.count >= LINE_TABLE_LINES)
      at_line(-1, "a path's document reaches 4000 lines: the rest is cut off");
    for (int i = 0; i < document.count; ++i) {
      const std::string_view line = document.line[static_cast<std::size_t>(i)];
      // A line of exactly DOCUMENT_WIDTH characters fits.
      if (line.size() > DOCUMENT_WIDTH)
        at_line(-1, "an assembled line is longer than 66: " + std::string(line));
    }
  }

  const Script& script_;
  const InterviewTables& t_;
  WalkReport& report_;
  std::map<std::string, References>& refs_;
  std::string path_;
  std::set<int> answered_;
};

std::string describe(const std::vector<WalkStep>& steps) {
  std::string path = "path:";
  for (const WalkStep& s : steps)
    path += " line " + std::to_string(s.line + 1) + " option " + std::to_string(s.chosen + 1) + ";";
  if (steps.empty()) path += " no decisions";
  return path;
}

// A path still to walk: the choices that lead to it, and the decision
// (line, option) it takes first.
struct PendingPath {
  std::vector<int> prefix;
  std::pair<int, int> decision;
};

// The next path to walk: the newest whose first decision no walked path has
// taken, so every option is reached before the 4096 paths run out.
std::vector<int> take_next(std::vector<PendingPath>& pending, const WalkReport& report) {
  // Searching from the back makes the walk depth first. Pending must not be empty, since with no
  // fresh decision the last entry is taken.
  auto next = std::find_if(pending.rbegin(), pending.rend(), [&](const PendingPath& p) {
    return !report.taken.contains(p.decision);
  });
  // A reverse iterator's base() lies one past the element it names, hence the step back by one.
  const auto at = next == pending.rend() ? pending.end() - 1 : next.base() - 1;
  std::vector<int> prefix = std::move(at->prefix);
  pending.erase(at);
  return prefix;
}

// Every other option of each decision past the walked prefix is a path.
void queue_branches(const std::vector<WalkStep>& steps, std::size_t from,
                    std::vector<PendingPath>& pending) {
  // Decisions inside the prefix had their other options queued when an earlier path made them;
  // starting at 0 would walk paths twice. With an empty prefix and decisions of 2 and 3 options,
  // this queues {1}, {0,1} and {0,2}.
  for (std::size_t k = from; k < steps.size(); ++k) {
    // Option 0 is left out because the path just walked took it at every decision past its prefix.
    for (int o = 1; o < steps[k].options; ++o) {
      std::vector<int> branch;
      for (std::size_t i = 0; i < k; ++i) branch.push_back(steps[i].chosen);
      branch.push_back(o);
      pending.push_back({std::move(branch), {steps[k].line, o}});
    }
  }
}

// Runs once all walks are done, as only then is an option known to be untaken. These faults belong
// to no single path, so their path is empty.
void report_unreached(const Script& script, WalkReport& report) {
  for (const ScriptQuestion& q : script.questions) {
    const auto at = [&](std::string what) {
      report.faults.try_emplace({script.file(), q.line + 1, std::move(what)}, "");
    };
    if (!report.asked.contains(q.line)) {
      at("never asked on any path");
      // The options of a question never asked are not listed one by one as well.
      continue;
    }
    for (std::size_t o = 0; o < q.options.size(); ++o) {
      if (!report.taken.contains({q.line, static_cast<int>(o)}))
        at("option " + std::to_string(o + 1) + " is never taken");
    }
  }
}

}  // namespace

WalkReport walk_document(const Script& script) {
  WalkReport report;
  auto questionnaire = std::make_unique<LineTable>();
  auto tables = std::make_unique<InterviewTables>();
  auto document = std::make_unique<LineTable>();
  // Questions are matched by line index between the interpreter's table and the script. If the two
  // counts differ, every later index could name the wrong line, so no path is walked.
  if (load_lines(script.file(), *questionnaire, AUTHORED_FILE) != 1 ||
      questionnaire->count != static_cast<int>(script.lines.size())) {
    report.faults.try_emplace(
        {script.file(), 0, "the interpreter reads other lines than the file holds"}, "");
    return report;
  }
  std::map<std::string, References> refs;
  // The first path has an empty prefix and takes option 0 throughout. Its decision names line -1,
  // which no question has.
  std::vector<PendingPath> pending{{{}, {-1, 0}}};
  while (!pending.empty() && report.paths < PATHS_PER_DOCUMENT) {
    // PathReplies keeps a reference to this vector, so it must live as long as the walk.
    const std::vector<int> prefix = take_next(pending, report);
    // The number of paths walked so far is the salt: the first path starts with the first amount,
    // the second with the next.
    PathDialogs walk(PathReplies(script, *questionnaire, prefix, report.paths), false);
    run_interview(*questionnaire, *tables, walk);
    const PathReplies& dialogs = walk.source();
    ++report.paths;
    // This has to be recorded before the next take_next(), which passes over branches whose
    // decision is already taken.
    for (const WalkStep& step : dialogs.steps()) report.taken.insert({step.line, step.chosen});
    queue_branches(dialogs.steps(), prefix.size(), pending);
    report.asked.insert(dialogs.asked().begin(), dialogs.asked().end());
    PathCheck(script, *tables, report, refs, describe(dialogs.steps())).run(dialogs, *document);
  }
  report_unreached(script, report);
  return report;
}
