// What the pick list and the form's text field cost on the terminal: a bar
// move repaints its two rows only, a typed character one cell, a Backspace
// the cell it clears and the cursor's steps.
#include "bench/screen/bench.h"
#include "bench/screen/limits.h"
#include "tests/harness/terminal.h"

namespace {

using harness::Key;
using harness::Terminal;

// The probe's pick list: bar_width 20, items from screen row 4, column 21.
constexpr int BAR_WIDTH = 20;
harness::Options probe(const char* scenario) {
  harness::Options o;
  o.argv = {QUILLO_PROBE, scenario};
  return o;
}

constexpr std::size_t ROW_BYTES = BAR_WIDTH + 32;  // the cells, one colour change, one cursor move

const bench::Case BAR_MOVE("pick_list_bar", [] {
  Terminal t(probe("pick_list"));
  if (!t.wait_for_text_at(4, 21, "Alfa") || !t.wait_quiet())
    return bench::fail("bar moved one item", "no list");
  bench::measure(
      t, "bar moved one item", 2 * ROW_BYTES, [&] { t.send_key(Key::DOWN); }, {}, "no quiet");
});

// Typing on at the end of the text, the usual case: one cell and the
// cursor; then Backspace and Delete rub out at the end and in the middle.
const bench::Case TYPED_IN_FIELD("form_text_char", [] {
  Terminal t(probe("check_form"));
  // The empty text field "Code:" at screen row 8 from column 21.
  t.send_text("a");
  if (!t.wait_for_text_at(8, 21, "a ") || !t.wait_quiet())
    return bench::fail("character typed in a field", "no form");
  if (!bench::measure(
          t, "character typed in a field", bench::limits::TYPED, [&] { t.send_text("b"); },
          [&] { return t.wait_for_text_at(8, 21, "ab "); }, "not shown") ||
      !bench::measure(
          t, "Backspace in a field", bench::limits::BACKSPACE, [&] { t.send_key(Key::BACKSPACE); },
          [&] { return t.wait_for_text_at(8, 21, "a "); }, "not rubbed out"))
    return;

  t.send_text("bcd");
  t.send_key(Key::LEFT);
  t.send_key(Key::LEFT);
  if (!t.wait_for_text_at(8, 21, "abcd ") || !t.wait_quiet())
    return bench::fail("Delete inside a field's text", "no text");
  bench::measure(
      t, "Delete inside a field's text", {}, [&] { t.send_key(Key::DEL); },
      [&] { return t.wait_for_text_at(8, 21, "abd "); }, "not deleted");
});

}  // namespace
