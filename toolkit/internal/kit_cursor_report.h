// Inside the toolkit: cursor position reports (ESC [ row ; column R), the
// terminal's answers to the kit's own requests. They arrive on the same
// line as the keys, and one that comes late must never be taken for a key:
// ESC [ 1 ; 5 R is also what xterm sends for Ctrl-F3.
#pragma once

#include "toolkit/internal/toolkit_only.h"

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "clock/monotonic_clock.h"

enum class ReportMatch { NO, PARTIAL, COMPLETE };

// How far `bytes` (from the ESC on) go as a cursor position report.
ReportMatch match_report(std::string_view bytes);

// Parts what the terminal sent while the kit waited for answers into the
// reports (their columns, from 1) and everything else, in the order it
// came: keys typed meanwhile.
class ReportScanner {
 public:
  void take(char byte);
  // A report cut short by the end of the wait is input after all.
  void finish();
  const std::vector<int>& columns() const { return columns_; }
  const std::string& input() const { return input_; }

 private:
  std::string pending_;
  std::vector<int> columns_;
  std::string input_;
};

using ReportClock = MonotonicClock;

// Requests whose reports did not come while the kit waited for them, and
// the time after which they are no longer expected: a terminal that never
// answers must not cost the user a key for good.
void expect_late_reports(int count, ReportClock::time_point until);
// The key reader's check for a sequence it read (ESC [ and what followed,
// or the string of a key curses decoded): true, and one report fewer
// expected, when it is a report that was asked for and it came in time.
// With none outstanding every sequence is a key.
bool take_late_report(std::string_view sequence, ReportClock::time_point now = ReportClock::now());
