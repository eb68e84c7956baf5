// Asking the terminal whether it repeats: its cursor reports told apart
// from keys typed meanwhile, what their columns prove, and a report that
// comes too late for the probe dropped by the key reader, not taken as a key.
#include "toolkit/internal/kit_repeat.h"

#include <gtest/gtest.h>

#include "toolkit/internal/kit_cursor_report.h"

namespace {

TEST(CursorReports, AreToldApartFromKeysTypedAroundThem) {
  struct Case {
    const char* name;
    std::string sent;
    std::vector<int> columns;
    std::string input;
  };
  const Case cases[] = {
      {"two reports", "\x1b[1;5R\x1b[12;2R", {5, 2}, ""},
      {"keys before, between and after", "ab\x1b[1;5Rc\x1b[1;5R\r", {5, 5}, "abc\r"},
      // Cursor keys and Escape share the reports' first bytes.
      {"a cursor key", "\x1b[A\x1b[3;5R", {5}, "\x1b[A"},
      {"Escape just before", "\x1b\x1b[3;5R", {5}, "\x1b"},
      {"a function key with modifiers", "\x1b[1;5P\x1b[15;5~", {}, "\x1b[1;5P\x1b[15;5~"},
      {"no column", "\x1b[1;R", {}, "\x1b[1;R"},
      // What the wait ended in the middle of stays input.
      {"cut short", "x\x1b[1;", {}, "x\x1b[1;"},
  };
  for (const Case& c : cases) {
    ReportScanner scanner;
    for (const char b : c.sent) scanner.take(b);
    scanner.finish();
    EXPECT_EQ(scanner.columns(), c.columns) << c.name;
    EXPECT_EQ(scanner.input(), c.input) << c.name;
  }
}

TEST(CursorReports, OnlyAsManyLateOnesAsWereAskedForAreDropped) {
  const ReportClock::time_point start = ReportClock::now();
  const ReportClock::time_point lapse = start + std::chrono::seconds(2);
  // Nothing outstanding: xterm's Ctrl-F3 is a key.
  EXPECT_FALSE(take_late_report("\x1b[1;5R", start));
  expect_late_reports(2, lapse);
  EXPECT_FALSE(take_late_report("\x1b[1;5P", start));
  EXPECT_FALSE(take_late_report("\x1b[1;5", start));
  EXPECT_TRUE(take_late_report("\x1b[1;5R", start));
  EXPECT_TRUE(take_late_report("\x1b[24;80R", lapse));
  EXPECT_FALSE(take_late_report("\x1b[1;5R", start));
}

TEST(CursorReports, ReportsThatNeverCameAreNoLongerExpectedOnceTheirTimeHasPassed) {
  const ReportClock::time_point lapse = ReportClock::now() + std::chrono::seconds(2);
  expect_late_reports(2, lapse);
  EXPECT_FALSE(take_late_report("\x1b[1;5R", lapse + std::chrono::milliseconds(1)));
  // Forgotten, not only passed over: a clock read early cannot bring them back.
  EXPECT_FALSE(take_late_report("\x1b[1;2R", lapse));
}

TEST(RepeatProbe, AKindRepeatsOnlyWhenItsReportShowsTheWholeRun) {
  struct Case {
    std::vector<int> columns;
    bool multibyte_asked;
    bool ascii, multibyte;
  };
  const Case cases[] = {
      {{5, 5}, true, true, true},   {{5, 2}, true, true, false},  // tmux 3.3: ASCII only
      {{2, 2}, true, false, false},                               // mosh, GNU screen
      {{5}, true, true, false},     // the second report did not come in time
      {{}, true, false, false},     // nobody answered
      {{5, 9}, true, true, false},  // the shade drawn two cells wide
      {{5}, false, true, false},    // not asked outside UTF-8
  };
  for (const Case& c : cases) {
    const Repeats r = proven_repeats(c.columns, c.multibyte_asked);
    EXPECT_EQ(r.ascii, c.ascii) << testing::PrintToString(c.columns);
    EXPECT_EQ(r.multibyte, c.multibyte) << testing::PrintToString(c.columns);
  }
}

TEST(RepeatProbe, TheSettingForcesOrAsks) {
  EXPECT_EQ(repeat_setting("on"), RepeatSetting::ON);
  EXPECT_EQ(repeat_setting("off"), RepeatSetting::OFF);
  for (const char* asks : {"probe", "", "yes", static_cast<const char*>(nullptr)}) {
    EXPECT_EQ(repeat_setting(asks), RepeatSetting::PROBE) << (asks == nullptr ? "unset" : asks);
  }
}

}  // namespace
