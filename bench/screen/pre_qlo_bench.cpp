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

constexpr int guide_lines = 200;
constexpr int view_rows = 16;
constexpr std::size_t compared = 20;  // leading characters of a line that identify it
constexpr int first_item_row = 6;     // the catalogue's first item; the bar starts on it
constexpr int item_col = 3;

bool line_at(harness::Terminal& t, int row, int n) {
  return t.wait_for_text_at(row, document_col, bench::legal_lines(guide_lines)[static_cast<std::size_t>(n)].substr(0, compared));
}

const bench::Case start("pre_qlo_start", [] {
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
  bench::report("start to the catalogue list", t.bytes_written(), clock.ms(), bench::limits::start);

  const std::uint8_t bar = t.cell(first_item_row, item_col).attr;
  bench::measure(
      t, "catalogue bar moved one item", bench::limits::catalogue_bar,
      [&] { t.send_key(Key::down); },
      [&] { return t.wait_for([&] { return t.cell(first_item_row + 1, item_col).attr == bar; }); },
      "no move");
});

const bench::Case scroll("pre_qlo_viewer", [] {
  harness::TempDir dir;
  write_package(dir);
  write_dos(dir, "guide.txt", bench::legal_text(guide_lines));
  harness::Terminal t(options(dir));
  if (!t.wait_for_text("Bill of Sale")) return bench::fail("viewer", "no catalogue list");
  t.send_key(Key::enter);
  if (!line_at(t, document_row + view_rows - 1, view_rows - 1)) return bench::fail("viewer", "no information view");
  t.wait_quiet();

  if (!bench::measure(
          t, "Down, one line", bench::limits::line, [&] { t.send_key(Key::down); },
          [&] { return line_at(t, document_row + view_rows - 1, view_rows); }, "no scroll") ||
      !bench::measure(
          t, "PgDn, a page", bench::limits::page, [&] { t.send_key(Key::pgdn); },
          [&] {
            return line_at(t, document_row, view_rows) &&
                   line_at(t, document_row + view_rows - 1, 2 * view_rows - 1);
          },
          "no page move"))
    return;

  // Back to the catalogue, on to the short note's one question.
  t.send_key(Key::escape);
  if (!t.wait_for_text(list_title)) return bench::fail("answer field", "no catalogue list");
  t.wait_quiet();
  t.send_key(Key::down);
  t.send_key(Key::down);
  t.send_key(Key::enter);
  if (!t.wait_for_text_at(answer_prompt_row, answer_col, "Text of the note")) return bench::fail("answer field", "no question");
  t.send_text("Pay Bo");
  if (!t.wait_for_text_at(answer_edit_row, answer_col, "Pay Bo") || !t.wait_quiet())
    return bench::fail("answer field", "no echo");

  if (!bench::measure(
          t, "character typed in an answer field", bench::limits::typed, [&] { t.send_text("b"); },
          [&] { return t.wait_for_text_at(answer_edit_row, answer_col, "Pay Bob"); }, "no echo") ||
      !bench::measure(
          t, "Backspace in an answer field", bench::limits::backspace,
          [&] { t.send_key(Key::backspace); },
          [&] { return t.wait_for_text_at(answer_edit_row, answer_col, "Pay Bo "); },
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
      t, figure, bench::limits::amount_typed, [&] { t.send_text("9"); },
      [&] { return t.wait_for_text(words); }, "no words read back");
}

const bench::Case amount("pre_qlo_amount", [] {
  harness::TempDir dir;
  write_package(dir);
  harness::Terminal t(options(dir));
  if (!t.wait_for_text("Bill of Sale")) return bench::fail("amount field", "no catalogue list");
  choose(t, 1);
  if (!t.wait_for_text_at(answer_prompt_row, answer_col, "Name of the seller"))
    return bench::fail("amount field", "no question");
  t.send_text("Ann Lee");
  t.send_key(Key::enter);
  if (!t.wait_for_text_at(answer_prompt_row, answer_col, "Price in dollars"))
    return bench::fail("amount field", "no amount question");
  amount_key(t, "1,414.1", "one thousand four hundred fourteen & 19/100 Dollars",
             "character typed in an amount field, with its words");
  for (int i = 0; i < 8; ++i) t.send_key(Key::backspace);
  amount_key(t, "999,999,999,999.9",
             "hundred ninety nine thousand nine hundred ninety nine & 99/100 Dollars",
             "the same, the longest amount's words");
});

}  // namespace
