// Time per operation of the document engine: loading a line file, an
// interview, the merge and wrap of a full document, and amounts in words.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "engine/amount.h"
#include "engine/assemble.h"
#include "engine/interview.h"
#include "engine/scripted_dialogs.h"
#include "storage/line_file.h"
#include "storage/test_dir.h"

namespace {

// The scratch directory with a trailing '/'.
std::string bench_dir() { return process_scratch_dir("quillo-bench"); }

std::string write_file(const std::string& name, const std::string& bytes) {
  const std::string path = bench_dir() + name;
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

// Answers every question the same way, for the scripted dialogs told not to
// record: the figure is the interpreter's, not the recording's.
class FixedReplies {
 public:
  const ScriptedReply& operator()(const ScriptedQuestion& q) {
    switch (q.kind) {
      case 'a': return amount_;
      case 'c': choice_.chosen = static_cast<int>(q.options.size()) / 2; return choice_;
      default: return text_;
    }
  }

 private:
  ScriptedReply text_{.text = "Ann Smith of Kings County"};
  ScriptedReply amount_{.text = "1,250.00"};
  ScriptedReply choice_;
};

void BM_LoadLines4000(benchmark::State& state) {
  std::string text;
  for (int i = 0; i < 4000; ++i) text += "clause line " + std::to_string(1000 + i).substr(0, 2) + "\r\n";
  const std::string path = write_file("lines.txt", text);
  auto table = std::make_unique<LineTable>();
  for (auto _ : state) {
    load_lines(path, *table, AUTHORED_FILE);
    benchmark::DoNotOptimize(table->count);
  }
  if (table->count != 4000) state.SkipWithError("the file did not give 4000 lines");
}
BENCHMARK(BM_LoadLines4000);

void BM_Interview50(benchmark::State& state) {
  std::string q;
  for (int i = 0; i < 50; ++i) {
    switch (i % 5) {
      case 0: q += "@" + std::to_string(i) + " Name of party " + std::to_string(i) + "?\r\n"; break;
      case 1: q += "!" + std::to_string(i) + " Amount of payment " + std::to_string(i) + "?\r\n"; break;
      case 2:
        q += "@" + std::to_string(i) + "/@/@ Which county?\r\nKings\r\n  the borough\r\nQueens\r\nOther\r\n";
        break;
      case 3: q += "#" + std::to_string(i) + " Include clause " + std::to_string(i) + "?\r\n"; break;
      default: q += "#if " + std::to_string(i - 1) + "\r\n#" + std::to_string(i) + "/#/ Term?\r\nA\r\nB\r\nC\r\n#endif\r\n";
    }
  }
  auto lines = std::make_unique<LineTable>();
  load_lines(write_file("q.txt", q), *lines, AUTHORED_FILE);
  auto tables = std::make_unique<InterviewTables>();
  ScriptedDialogsOver<FixedReplies> dialogs(FixedReplies{}, false);
  for (auto _ : state) {
    run_interview(*lines, *tables, dialogs);
    benchmark::DoNotOptimize(tables->answer_count);
  }
  if (tables->answer_count != 30) state.SkipWithError("the interview did not give 30 answers");
}
BENCHMARK(BM_Interview50);

// Eight times a part of 60 lines with two answers in each: about 62,000
// bytes, the text area nearly full.
std::unique_ptr<InterviewTables> full_document_tables() {
  std::string part;
  for (int i = 0; i < 60; ++i) {
    part += "The party @1 shall pay the sum of !2 dollars (@2) on the first day of each month\r\n";
    if (i % 6 == 5) part += "\r\n";
  }
  write_file("1.arm", part);
  auto tables = std::make_unique<InterviewTables>();
  std::strcpy(tables->store.data(), "Ann Smith");
  std::strcpy(tables->store.data() + 10, "1,250.50");
  tables->answer[0] = {1, tables->store.data()};
  tables->answer[1] = {2, tables->store.data() + 10};
  tables->answer_count = 2;
  tables->part_count = 8;
  std::fill_n(tables->part.begin(), 8, 1);
  return tables;
}

// Assembles the full document with `assemble` (plain, or keeping each
// line's source) and reports its size.
template <typename Assemble>
void full_document(benchmark::State& state, Assemble assemble) {
  const auto tables = full_document_tables();
  auto doc = std::make_unique<LineTable>();
  const PackageLocation package{.dir = bench_dir()};
  std::size_t merged = merge_document(package, *tables, *doc);
  for (auto _ : state) {
    assemble(package, *tables, *doc);
    benchmark::DoNotOptimize(doc->count);
  }
  state.counters["merged_bytes"] = static_cast<double>(merged);
  state.counters["lines"] = doc->count;
  if (merged >= LINE_TEXT_LIMIT - 1 || merged < 60000) state.SkipWithError("the document does not fill the text area");
}

void BM_MergeWrapFullDocument(benchmark::State& state) {
  full_document(state, [](const PackageLocation& p, const InterviewTables& t, LineTable& d) {
    assemble_document(p, t, d);
  });
}
BENCHMARK(BM_MergeWrapFullDocument);

// The same with the source of every line kept, as the viewers' W needs.
void BM_MergeWrapFullDocumentWithSources(benchmark::State& state) {
  LineSources sources;
  full_document(state, [&](const PackageLocation& p, const InterviewTables& t, LineTable& d) {
    assemble_document(p, t, d, sources);
  });
}
BENCHMARK(BM_MergeWrapFullDocumentWithSources);

void BM_AmountInWords(benchmark::State& state) {
  const std::array<double, 4> amounts = {999999999999.99, 1250.50, 114.0, 7000000.01};
  std::array<char, AMOUNT_WORDS_BUFFER> out{};
  std::size_t i = 0;
  for (auto _ : state) {
    amount_in_words(amounts[i++ % amounts.size()], out.data());
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_AmountInWords);

}  // namespace
