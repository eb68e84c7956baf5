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
constexpr int bar_width = 20;
harness::Options probe(const char* scenario) {
  harness::Options o;
  o.argv = {QUILLO_PROBE, scenario};
  return o;
}

constexpr std::size_t row_bytes = bar_width + 32;  // the cells, one colour change, one cursor move

const bench::Case bar_move("pick_list_bar", [] {
  Terminal t(probe("pick_list"));
  if (!t.wait_for_text_at(4, 21, "Alfa") || !t.wait_quiet()) return bench::fail("bar moved one item", "no list");
  bench::measure(
      t, "bar moved one item", 2 * row_bytes, [&] { t.send_key(Key::down); }, {}, "no quiet");
});

// Typing on at the end of the text, the usual case: one cell and the
// cursor; then Backspace and Delete rub out at the end and in the middle.
const bench::Case typed_in_field("form_text_char", [] {
  Terminal t(probe("check_form"));
  // The empty text field "Code:" at screen row 8 from column 21.
  t.send_text("a");
  if (!t.wait_for_text_at(8, 21, "a ") || !t.wait_quiet()) return bench::fail("character typed in a field", "no form");
  if (!bench::measure(
          t, "character typed in a field", bench::limits::typed, [&] { t.send_text("b"); },
          [&] { return t.wait_for_text_at(8, 21, "ab "); }, "not shown") ||
      !bench::measure(
          t, "Backspace in a field", bench::limits::backspace, [&] { t.send_key(Key::backspace); },
          [&] { return t.wait_for_text_at(8, 21, "a "); }, "not rubbed out"))
    return;

  t.send_text("bcd");
  t.send_key(Key::left);
  t.send_key(Key::left);
  if (!t.wait_for_text_at(8, 21, "abcd ") || !t.wait_quiet())
    return bench::fail("Delete inside a field's text", "no text");
  bench::measure(
      t, "Delete inside a field's text", {}, [&] { t.send_key(Key::del); },
      [&] { return t.wait_for_text_at(8, 21, "abd "); }, "not deleted");
});

}  // namespace
