#include "toolkit/internal/kit_repeat.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string_view>

#include "clock/monotonic_clock.h"
#include "toolkit/internal/kit_cursor_report.h"
#include "toolkit/internal/kit_keys.h"
#include "toolkit/internal/kit_terminfo.h"

namespace {

using Clock = MonotonicClock;

// Long enough for a terminal across a network, short enough not to be
// noticed at start when nobody answers.
constexpr auto REPLY_BOUND = std::chrono::milliseconds(150);
// How much longer a report that missed the probe may still come; after it,
// xterm's Ctrl-F3 and Shift-F3 (ESC [ 1 ; 5 R, ESC [ 1 ; 2 R) are keys again
// on a terminal that never answers.
constexpr auto LATE_REPORT_LAPSE = std::chrono::seconds(5);
// A glyph and three repeats, from the left margin: a terminal that repeats
// reports the column after the fourth cell.
constexpr int PROBE_CELLS = 4;
constexpr int PROVEN_COLUMN = PROBE_CELLS + 1;
constexpr std::string_view CURSOR_REQUEST = "\x1b[6n";
constexpr std::string_view SHADE = "\u2593";

ReportScanner read_reports(std::size_t wanted) {
  ReportScanner scanner;
  const auto deadline = Clock::now() + REPLY_BOUND;
  while (scanner.columns().size() < wanted) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) break;
    pollfd in{STDIN_FILENO, POLLIN, 0};
    const int ready = poll(&in, 1, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0 || (in.revents & POLLIN) == 0) break;
    // A byte at a time: what follows the last report stays where the key
    // reader finds it.
    char byte = 0;
    const ssize_t n = read(STDIN_FILENO, &byte, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n != 1) break;
    scanner.take(byte);
  }
  scanner.finish();
  return scanner;
}

}  // namespace

RepeatSetting repeat_setting(const char* value) {
  const std::string_view v = value == nullptr ? "" : value;
  if (v == "on") return RepeatSetting::ON;
  if (v == "off") return RepeatSetting::OFF;
  return RepeatSetting::PROBE;
}

Repeats proven_repeats(const std::vector<int>& columns, bool multibyte_asked) {
  const auto proven = [&](std::size_t i) {
    return i < columns.size() && columns[i] == PROVEN_COLUMN;
  };
  return {.ascii = proven(0), .multibyte = multibyte_asked && proven(1)};
}

Repeats settle_repeats(const TermWriter& writer, bool utf8, void (*send)(const std::string&)) {
  constexpr Repeats NONE{.ascii = false, .multibyte = false};
  const RepeatSetting setting = repeat_setting(std::getenv("QUILLO_REP"));
  if (setting == RepeatSetting::OFF) return NONE;
  if (setting == RepeatSetting::ON) return {};
  const std::string ascii_run = writer.repeat_bytes("x", PROBE_CELLS);
  if (ascii_run.empty()) return NONE;
  std::string ask = "\r" + ascii_run + std::string(CURSOR_REQUEST);
  if (utf8) ask += "\r" + writer.repeat_bytes(SHADE, PROBE_CELLS) + std::string(CURSOR_REQUEST);
  // Blanks over what was written, wide glyphs included; the first paint
  // clears the screen in any case.
  ask += "\r" + std::string(2 * PROBE_CELLS, ' ') + "\r";
  send(ask);
  const std::size_t asked = utf8 ? 2 : 1;
  const ReportScanner answers = read_reports(asked);
  expect_late_reports(static_cast<int>(asked - answers.columns().size()),
                      Clock::now() + LATE_REPORT_LAPSE);
  kit_type_ahead(answers.input());
  return proven_repeats(answers.columns(), utf8);
}
