// The toolkit's screen core on the terminal: a framed screen painted, one
// cell refreshed in the top window, a 16-row window scrolled by a row, and a
// window over half the screen hidden again.
#include <string>

#include "bench/screen/bench.h"
#include "tests/harness/terminal.h"

namespace {

// Hiding the half-screen window may rewrite its 12 rows of 80 cells (a
// three-byte glyph, a colour change and a cursor move per run), never the
// whole screen, which costs several times that.
constexpr std::size_t HIDE_LIMIT = 12 * (80 * 3 + 60);

const bench::Case SCREEN_CORE("toolkit_screen", [] {
  harness::Options o;
  o.argv = {QUILLO_PROBE, "costs"};
  bench::Stopwatch clock;
  harness::Terminal t(o);
  if (!t.wait_for_text("ready")) return bench::fail("first paint of a framed screen", "no start");
  t.wait_quiet();
  bench::report("first paint of a framed screen", t.bytes_written(), clock.ms());

  t.reset_byte_count();
  t.send_text(" ");
  if (!t.wait_for_text_at(6, 12, "X")) return bench::fail("one changed cell refreshed", "no cell");
  t.wait_quiet();
  bench::report("one changed cell refreshed", t.bytes_written(), {}, 16);

  t.reset_byte_count();
  t.send_text(" ");
  if (!t.wait_for_text_at(4, 10, "01:"))
    return bench::fail("16-row window scrolled by one row", "no scroll");
  t.wait_quiet();
  bench::report("16-row window scrolled by one row", t.bytes_written());

  t.send_text(" ");
  if (!t.wait_for_text(std::string(80, 'H')))
    return bench::fail("half-screen window hidden", "not shown");
  t.wait_quiet();
  t.reset_byte_count();
  t.send_text(" ");
  if (!t.wait_for_gone(std::string(80, 'H')))
    return bench::fail("half-screen window hidden", "not hidden");
  t.wait_quiet();
  bench::report("half-screen window hidden", t.bytes_written(), {}, HIDE_LIMIT);
  t.send_text(" ");
  t.wait_exit();
});

}  // namespace
