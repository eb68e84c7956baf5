// rev_qlo on the terminal: its start to the first complete screen over a
// register of 100 lines and its list bar moved one item, and over a saved document of 200 lines
// that fill the window: one line (twice, the second changing the position on the border) and one
// page of scrolling in the viewer, one line of scrolling and one character typed in the note pad,
// and the peak memory; over a saved document of 44 such lines, about a
// page and a half, where the position on the border changes with every
// line: one line down from the top and to the end, and up from the end.
#include <string>
#include <string_view>

#include "bench/screen/bench.h"
#include "bench/screen/legal_text.h"
#include "tests/e2e/rev_qlo_package.h"
#include "bench/screen/limits.h"
#include "tests/harness/terminal.h"

namespace {

using harness::Key;
using namespace rev_qlo_test;

constexpr int DOCUMENT_LINES = 200;
constexpr int LIST_ROWS = 14;  // documents the list shows at once
constexpr int VIEW_ROWS = 16;
constexpr int PAD_ROWS = 10;
constexpr std::size_t COMPARED = 20;  // leading characters of a line that identify it

harness::Options options(const harness::TempDir& dir) {
  harness::Options o;
  o.argv = {QUILLO_REV_QLO};
  o.env = {quillo_for(dir.path())};
  o.cwd = dir.path();
  return o;
}

// Line n (from 0) of the document standing on a row of the screen.
bool line_at(harness::Terminal& t, int row, int col, int n) {
  return t.wait_for_text_at(
      row, col,
      bench::legal_lines(DOCUMENT_LINES)[static_cast<std::size_t>(n)].substr(0, COMPARED));
}

const bench::Case START("rev_qlo_start", [] {
  harness::TempDir dir;
  write_documents(dir, 100);
  bench::Stopwatch clock;
  harness::Terminal t(options(dir));
  // Complete once the legend stands under the list and its last row is drawn.
  if (!t.wait_for_text("Select document") || !t.wait_for_text(LIST_TITLE) ||
      !t.wait_for_text_at(LIST_ROW + 13, LIST_COL, "Document 14")) {
    return bench::fail("start to the list of 100 documents", "no list");
  }
  const double ms = clock.ms();
  t.wait_quiet();
  bench::report("start to the list of 100 documents", t.bytes_written(), ms, bench::limits::START);

  // The bar on the first document; Down takes it to the second.
  const std::uint8_t bar = t.cell(LIST_ROW, LIST_COL).attr;
  if (!bench::measure(
          t, "list bar moved one item", bench::limits::LIST_BAR, [&] { t.send_key(Key::DOWN); },
          [&] { return t.wait_for([&] { return t.cell(LIST_ROW + 1, LIST_COL).attr == bar; }); },
          "no move"))
    return;

  // The bar to the last row shown; one more Down scrolls the list by an item.
  for (int item = 2; item < LIST_ROWS; ++item) t.send_key(Key::DOWN);
  if (!t.wait_for([&] { return t.cell(LIST_ROW + LIST_ROWS - 1, LIST_COL).attr == bar; }) ||
      !t.wait_quiet())
    return bench::fail("list scrolled by one item", "no bar at the foot");
  bench::measure(
      t, "list scrolled by one item", {}, [&] { t.send_key(Key::DOWN); },
      [&] { return t.wait_for_text_at(LIST_ROW + LIST_ROWS - 1, LIST_COL, "Document 15"); },
      "no scroll");
});

const bench::Case VIEWER("rev_qlo_viewer", [] {
  harness::TempDir dir;
  dir.write("rev_leg.sys", harness::crlf("1.doc Lease of the premises\n"));
  dir.write("1.doc", harness::crlf(bench::legal_text(DOCUMENT_LINES)));
  dir.write("note.pad", harness::crlf(bench::legal_text(DOCUMENT_LINES)));
  harness::Terminal t(options(dir));
  if (!t.wait_for_text(LIST_TITLE)) return bench::fail("viewer Down, one line", "no list");
  t.send_key(Key::ENTER);
  if (!line_at(t, DOCUMENT_ROW + VIEW_ROWS - 1, DOCUMENT_COL, VIEW_ROWS - 1))
    return bench::fail("viewer Down, one line", "no document");
  t.wait_quiet();

  // The second line takes the position on the border from 8% to 9%.
  if (!bench::measure(
          t, "viewer Down, one line", bench::limits::LINE, [&] { t.send_key(Key::DOWN); },
          [&] { return line_at(t, DOCUMENT_ROW + VIEW_ROWS - 1, DOCUMENT_COL, VIEW_ROWS); },
          "no scroll") ||
      !bench::measure(
          t, "viewer Down, one line, the position changing", bench::limits::LINE,
          [&] { t.send_key(Key::DOWN); },
          [&] { return line_at(t, DOCUMENT_ROW + VIEW_ROWS - 1, DOCUMENT_COL, VIEW_ROWS + 1); },
          "no scroll") ||
      !bench::measure(
          t, "viewer PgDn, a page", bench::limits::PAGE, [&] { t.send_key(Key::PGDN); },
          [&] {
            return line_at(t, DOCUMENT_ROW, DOCUMENT_COL, VIEW_ROWS + 1) &&
                   line_at(t, DOCUMENT_ROW + VIEW_ROWS - 1, DOCUMENT_COL, 2 * VIEW_ROWS);
          },
          "no page move"))
    return;

  // The note pad opens on its last page; two lines back, then one forward.
  t.send_key(Key::F2);
  if (!t.wait_for_text(PAD_TITLE)) return bench::fail("note pad Down, one line", "no note pad");
  const int last_top = DOCUMENT_LINES - PAD_ROWS;
  if (!line_at(t, PAD_ROW, PAD_COL, last_top))
    return bench::fail("note pad Down, one line", "no last page");
  t.send_key(Key::UP);
  t.send_key(Key::UP);
  if (!line_at(t, PAD_ROW, PAD_COL, last_top - 2) || !t.wait_quiet())
    return bench::fail("note pad Down, one line", "no scroll back");
  if (!bench::measure(
          t, "note pad Down, one line", bench::limits::NOTE_PAD_LINE,
          [&] { t.send_key(Key::DOWN); },
          [&] {
            return line_at(t, PAD_ROW, PAD_COL, last_top - 1) &&
                   line_at(t, PAD_ROW + PAD_ROWS - 1, PAD_COL, last_top + 8);
          },
          "no scroll"))
    return;

  // The first key typed brings the view back to the end; measure the next.
  const std::string last = bench::legal_lines(DOCUMENT_LINES).back();
  t.send_text("a");
  if (!t.wait_for_text(last + "a") || !t.wait_quiet())
    return bench::fail("note pad, one character typed", "no echo");
  if (!bench::measure(
          t, "note pad, one character typed", bench::limits::TYPED, [&] { t.send_text("b"); },
          [&] { return t.wait_for_text(last + "ab"); }, "no echo"))
    return;
  bench::report_memory("rev_qlo", t);
});

// The short document: the first Down brings up the arrow above, the next
// changes two digits of the position (38% to 40%), the last takes the arrow
// below away and turns 97% into 100%; the first Up back brings them back.
const bench::Case SHORT_VIEWER("rev_qlo_short_viewer", [] {
  // The long document's first lines, so that line_at knows them.
  constexpr int SHORT_LINES = 44;
  constexpr int LAST_TOP = SHORT_LINES - VIEW_ROWS;
  harness::TempDir dir;
  dir.write("rev_leg.sys", harness::crlf("1.doc Schedule to the lease\n"));
  dir.write("1.doc", harness::crlf(bench::legal_text(SHORT_LINES)));
  harness::Terminal t(options(dir));
  if (!t.wait_for_text(LIST_TITLE)) return bench::fail("short document Down, one line", "no list");
  t.send_key(Key::ENTER);
  if (!line_at(t, DOCUMENT_ROW + VIEW_ROWS - 1, DOCUMENT_COL, VIEW_ROWS - 1) || !t.wait_quiet())
    return bench::fail("short document Down, one line", "no document");
  const auto move = [&](std::string_view figure, Key key, int top) {
    return bench::measure(
        t, figure, bench::limits::LINE, [&] { t.send_key(key); },
        [&] { return line_at(t, DOCUMENT_ROW, DOCUMENT_COL, top); }, "no scroll");
  };
  if (!move("short document Down from the top", Key::DOWN, 1) ||
      !move("short document Down, two digits changing", Key::DOWN, 2))
    return;
  // Read down to the end line by line, as the cursor and pen of the last
  // scroll are what the first Up back starts from.
  for (int top = 3; top < LAST_TOP; ++top) t.send_key(Key::DOWN);
  if (!line_at(t, DOCUMENT_ROW, DOCUMENT_COL, LAST_TOP - 1) || !t.wait_quiet())
    return bench::fail("short document Down to the end", "no line before the end");
  if (move("short document Down to the end", Key::DOWN, LAST_TOP) &&
      move("short document Up from the end", Key::UP, LAST_TOP - 1))
    move("short document Up, one line", Key::UP, LAST_TOP - 2);
});

}  // namespace
