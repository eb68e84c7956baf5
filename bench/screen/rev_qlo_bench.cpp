// rev_qlo on the terminal: its start to the first complete screen over a
// register of 100 lines, one line of scrolling in the viewer, and one
// character typed into the note pad.
#include <string>

#include "bench/screen/bench.h"
#include "tests/e2e/rev_qlo_package.h"
#include "tests/harness/terminal.h"

namespace {

using harness::Key;
using namespace rev_qlo_test;

// A one-line move rewrites at most the 16 rows of the document window's
// interior; anything reaching the title band, the legend or the backdrop
// would cost far more.
constexpr std::size_t one_line_limit = 16 * (75 + 30);
constexpr std::size_t typed_character_limit = 16;

harness::Options options(const harness::TempDir& dir) {
  harness::Options o;
  o.argv = {QUILLO_REV_QLO};
  o.env = {quillo_for(dir.path())};
  o.cwd = dir.path();
  return o;
}

const bench::Case start("rev_qlo_start", [] {
  harness::TempDir dir;
  write_documents(dir, 100);
  bench::Stopwatch clock;
  harness::Terminal t(options(dir));
  // Complete once the legend stands under the list and its last row is drawn.
  if (!t.wait_for_text("Select document") || !t.wait_for_text(list_title) ||
      !t.wait_for_text_at(list_row + 13, list_col, "Document 14")) {
    return bench::fail("start to the list of 100 documents", "no list");
  }
  const double ms = clock.ms();
  t.wait_quiet();
  bench::report("start to the list of 100 documents", t.bytes_written(), ms);
});

const bench::Case viewer("rev_qlo_viewer", [] {
  harness::TempDir dir;
  write_documents(dir, 2, 40);
  harness::Terminal t(options(dir));
  if (!t.wait_for_text(list_title)) return bench::fail("viewer Down", "no list");
  t.send_key(Key::down);
  t.send_key(Key::enter);
  if (!t.wait_for_text("Doc 2 line 16")) return bench::fail("viewer Down", "no document");
  t.wait_quiet();

  t.reset_byte_count();
  t.send_key(Key::down);
  if (!t.wait_for_text_at(document_row + 15, document_col, "Doc 2 line 17"))
    return bench::fail("viewer Down, one line", "no scroll");
  t.wait_quiet();
  bench::report("viewer Down, one line", t.bytes_written(), {}, one_line_limit);
});

const bench::Case note_pad("rev_qlo_note_pad", [] {
  harness::TempDir dir;
  write_documents(dir, 2);
  dir.write("note.pad", harness::crlf("notes"));
  harness::Terminal t(options(dir));
  if (!t.wait_for_text(list_title)) return bench::fail("note pad character", "no list");
  t.send_key(Key::enter);
  if (!t.wait_for_text(first_title)) return bench::fail("note pad character", "no document");
  t.send_key(Key::f2);
  if (!t.wait_for_text(pad_title)) return bench::fail("note pad character", "no note pad");
  // The first key after opening brings the view to the end; measure the next.
  t.send_text("a");
  if (!t.wait_for_text("notesa")) return bench::fail("note pad character", "no echo");
  t.wait_quiet();

  t.reset_byte_count();
  t.send_text("b");
  if (!t.wait_for_text("notesab")) return bench::fail("note pad character", "no echo");
  t.wait_quiet();
  bench::report("note pad, one character typed", t.bytes_written(), {}, typed_character_limit);
});

}  // namespace
