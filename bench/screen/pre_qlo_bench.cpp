// pre_qlo on the terminal: its start to the complete catalogue (the
// opening animation included) and the catalogue bar moved one item; over a
// guide of 200 lines that fill the window, the viewer's one-line and page
// moves; a character typed and rubbed out in an answer field; a character
// typed into an amount field with the words read back under it; the peak
// memory.
#include <string>

#include "bench/screen/bench.h"
#include "bench/screen/legal_text.h"
#include "bench/screen/limits.h"
#include "engine/amount_reading.h"
#include "tests/e2e/pre_qlo_fixture.h"
#include "tests/harness/terminal.h"

namespace {

using harness::Key;
using namespace pre_qlo_test;

constexpr int GUIDE_LINES = 200;
constexpr int VIEW_ROWS = 16;
constexpr std::size_t COMPARED = 20;  // leading characters of a line that identify it
constexpr int FIRST_ITEM_ROW = 6;     // the catalogue's first item; the bar starts on it
constexpr int ITEM_COL = 3;

bool line_at(harness::Terminal& t, int row, int n) {
  return t.wait_for_text_at(
      row, DOCUMENT_COL,
      bench::legal_lines(GUIDE_LINES)[static_cast<std::size_t>(n)].substr(0, COMPARED));
}

const bench::Case START("pre_qlo_start", [] {
  harness::Options o;
  o.argv = {QUILLO_PRE_QLO};
  o.env = {std::string("QUILLO=") + QUILLO_PACKAGE_DIR + "/"};
  bench::Stopwatch clock;
  harness::Terminal t(o);
  // The list is complete once its legend stands under it and output stops.
  if (!t.wait_for_text("Select document") || !t.wait_for_text("<< Create New Document >>")) {
    return bench::fail("start to the catalogue list", "no catalogue list");
  }
  t.wait_quiet();
  bench::report("start to the catalogue list", t.bytes_written(), clock.ms(), bench::limits::START);

  const std::uint8_t bar = t.cell(FIRST_ITEM_ROW, ITEM_COL).attr;
  bench::measure(
      t, "catalogue bar moved one item", bench::limits::CATALOGUE_BAR,
      [&] { t.send_key(Key::DOWN); },
      [&] { return t.wait_for([&] { return t.cell(FIRST_ITEM_ROW + 1, ITEM_COL).attr == bar; }); },
      "no move");
});

const bench::Case SCROLL("pre_qlo_viewer", [] {
  harness::TempDir dir;
  write_package(dir);
  write_dos(dir, "guide.txt", bench::legal_text(GUIDE_LINES));
  harness::Terminal t(options(dir));
  if (!t.wait_for_text("Bill of Sale")) return bench::fail("viewer", "no catalogue list");
  t.send_key(Key::ENTER);
  if (!line_at(t, DOCUMENT_ROW + VIEW_ROWS - 1, VIEW_ROWS - 1))
    return bench::fail("viewer", "no information view");
  t.wait_quiet();

  if (!bench::measure(
          t, "Down, one line", bench::limits::LINE, [&] { t.send_key(Key::DOWN); },
          [&] { return line_at(t, DOCUMENT_ROW + VIEW_ROWS - 1, VIEW_ROWS); }, "no scroll") ||
      !bench::measure(
          t, "PgDn, a page", bench::limits::PAGE, [&] { t.send_key(Key::PGDN); },
          [&] {
            return line_at(t, DOCUMENT_ROW, VIEW_ROWS) &&
                   line_at(t, DOCUMENT_ROW + VIEW_ROWS - 1, 2 * VIEW_ROWS - 1);
          },
          "no page move"))
    return;

  // Back to the catalogue, on to the short note's one question.
  t.send_key(Key::ESCAPE);
  if (!t.wait_for_text(LIST_TITLE)) return bench::fail("answer field", "no catalogue list");
  t.wait_quiet();
  t.send_key(Key::DOWN);
  t.send_key(Key::DOWN);
  t.send_key(Key::ENTER);
  if (!t.wait_for_text_at(ANSWER_PROMPT_ROW, ANSWER_COL, "Text of the note"))
    return bench::fail("answer field", "no question");
  t.send_text("Pay Bo");
  if (!t.wait_for_text_at(ANSWER_EDIT_ROW, ANSWER_COL, "Pay Bo") || !t.wait_quiet())
    return bench::fail("answer field", "no echo");

  if (!bench::measure(
          t, "character typed in an answer field", bench::limits::TYPED, [&] { t.send_text("b"); },
          [&] { return t.wait_for_text_at(ANSWER_EDIT_ROW, ANSWER_COL, "Pay Bob"); }, "no echo") ||
      !bench::measure(
          t, "Backspace in an answer field", bench::limits::BACKSPACE,
          [&] { t.send_key(Key::BACKSPACE); },
          [&] { return t.wait_for_text_at(ANSWER_EDIT_ROW, ANSWER_COL, "Pay Bo "); },
          "not rubbed out"))
    return;
  bench::report_memory("pre_qlo", t);
});

// The amount's key that completes the cents: the reason and the example
// under the field give way to the words, a change of both rows, once for an
// everyday amount and once for the longest, whose words fill both rows.
void amount_key(harness::Terminal& t, std::string_view typed, std::string_view words,
                std::string_view figure) {
  t.send_text(typed);
  if (!t.wait_for_text(AMOUNT_EXAMPLE) || !t.wait_quiet())
    return bench::fail(figure, "no reason read back");
  bench::measure(
      t, figure, bench::limits::AMOUNT_TYPED, [&] { t.send_text("9"); },
      [&] { return t.wait_for_text(words); }, "no words read back");
}

const bench::Case AMOUNT("pre_qlo_amount", [] {
  harness::TempDir dir;
  write_package(dir);
  harness::Terminal t(options(dir));
  if (!t.wait_for_text("Bill of Sale")) return bench::fail("amount field", "no catalogue list");
  choose(t, 1);
  if (!t.wait_for_text_at(ANSWER_PROMPT_ROW, ANSWER_COL, "Name of the seller"))
    return bench::fail("amount field", "no question");
  t.send_text("Ann Lee");
  t.send_key(Key::ENTER);
  if (!t.wait_for_text_at(ANSWER_PROMPT_ROW, ANSWER_COL, "Price in dollars"))
    return bench::fail("amount field", "no amount question");
  amount_key(t, "1,414.1", "one thousand four hundred fourteen & 19/100 Dollars",
             "character typed in an amount field, with its words");
  for (int i = 0; i < 8; ++i) t.send_key(Key::BACKSPACE);
  amount_key(t, "999,999,999,999.9",
             "hundred ninety nine thousand nine hundred ninety nine & 99/100 Dollars",
             "the same, the longest amount's words");
});

}  // namespace
