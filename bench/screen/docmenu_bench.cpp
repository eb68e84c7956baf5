// docmenu on the terminal: its start to the first complete screen (the title
// band with the notice box), the key that leads on to the complete main
// menu (its window opens with the animation), the menu bar moved one item,
// and the program's peak memory.
#include <memory>
#include <string>
#include <string_view>

#include "bench/screen/bench.h"
#include "bench/screen/limits.h"
#include "tests/harness/terminal.h"

namespace {

constexpr int FIRST_ITEM_ROW = 6;  // H; the bar is on it when the menu opens
constexpr int ITEM_COL = 3;
constexpr std::uint8_t BAR_ATTR = 0xCF;

harness::Options docmenu(const harness::TempDir& dir) {
  harness::Options o;
  o.argv = {QUILLO_DOCMENU};
  o.env = {"QUILLO=" + dir.path() + "/"};
  o.cwd = dir.path();
  return o;
}

// The start to the complete notice: the time when the screen is complete,
// the bytes once output has stopped. False (and the failure reported) when
// the notice does not come.
bool reach_notice(const harness::Options& o, std::unique_ptr<harness::Terminal>& t,
                  std::string_view figure, std::size_t limit) {
  bench::Stopwatch clock;
  t = std::make_unique<harness::Terminal>(o);
  if (!t->wait_for_text("PRESS ANY KEY TO CONTINUE")) {
    bench::fail(figure, "no notice");
    return false;
  }
  const double notice_ms = clock.ms();
  if (!t->wait_quiet()) {
    bench::fail(figure, "no quiet");
    return false;
  }
  bench::report(figure, t->bytes_written(), notice_ms, limit);
  return true;
}

const bench::Case START("docmenu_start", [] {
  harness::TempDir dir;
  std::unique_ptr<harness::Terminal> started;
  if (!reach_notice(docmenu(dir), started, "start to the notice", bench::limits::NOTICE)) return;
  harness::Terminal& t = *started;

  t.reset_byte_count();
  bench::Stopwatch menu_clock;
  t.send_text(" ");
  if (!t.wait_for_text("Exit to DOS") || !t.wait_for_text("X -> ")) {
    return bench::fail("notice to the main menu", "no menu");
  }
  const double menu_ms = menu_clock.ms();
  if (!t.wait_quiet()) return bench::fail("notice to the main menu", "no quiet");
  bench::report("notice to the main menu", t.bytes_written(), menu_ms);

  if (!bench::measure(
          t, "main menu bar moved one item", bench::limits::MENU_BAR,
          [&] { t.send_key(harness::Key::DOWN); },
          [&] {
            return t.wait_for(
                [&] { return t.cell(FIRST_ITEM_ROW + 1, ITEM_COL + 1).attr == BAR_ATTR; });
          },
          "no move"))
    return;
  bench::report_memory("docmenu", t);
  t.send_text("x\r");
  t.wait_exit();
});

// The first screen on a terminal that ignores rep (mosh, GNU screen, or
// tmux for anything beyond ASCII): its answer at start makes every run go
// out character by character, which costs that many more bytes.
const bench::Case START_WITHOUT_REPEAT("docmenu_start_without_repeat", [] {
  harness::TempDir dir;
  harness::Options o = docmenu(dir);
  o.repeats = false;
  std::unique_ptr<harness::Terminal> t;
  if (!reach_notice(o, t, "start to the notice without repeats", bench::limits::NOTICE_BARE))
    return;
  t->send_text(" ");
  t->send_key(harness::Key::ESCAPE);
  t->wait_exit();
});

}  // namespace
