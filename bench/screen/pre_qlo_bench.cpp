// pre_qlo on the terminal: its start to the first complete screen, and the
// viewer's one-line and page moves over a 40-line text.
#include <string>

#include "bench/screen/bench.h"
#include "tests/e2e/pre_qlo_fixture.h"
#include "tests/harness/terminal.h"

namespace {

using harness::Key;

// A one-line move rewrites at most the 16 rows of the document window's
// interior (75 cells each, with a cursor move and colours per row); a
// repaint that reached the title band, the legend bar or the backdrop would
// cost far more.
constexpr std::size_t one_line_limit = 16 * (75 + 30);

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
  bench::report("start to the catalogue list", t.bytes_written(), clock.ms());
});

const bench::Case scroll("pre_qlo_viewer", [] {
  harness::TempDir dir;
  pre_qlo_test::write_package(dir, 40);
  harness::Terminal t(pre_qlo_test::options(dir));
  if (!t.wait_for_text("Bill of Sale")) return bench::fail("viewer", "no catalogue list");
  t.send_key(Key::enter);
  if (!t.wait_for_text("Line 16")) return bench::fail("viewer", "no information view");
  t.wait_quiet();

  t.reset_byte_count();
  t.send_key(Key::down);
  if (!t.wait_for_text_at(20, 6, "Line 17")) return bench::fail("Down, one line", "no scroll");
  t.wait_quiet();
  bench::report("Down, one line", t.bytes_written(), {}, one_line_limit);

  t.reset_byte_count();
  t.send_key(Key::pgdn);
  if (!t.wait_for_text_at(5, 6, "Line 17")) return bench::fail("PgDn, a page", "no page move");
  t.wait_quiet();
  bench::report("PgDn, a page", t.bytes_written());
});

}  // namespace
