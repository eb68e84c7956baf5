/*
 * Recognises cursor position reports, ESC [ row ; column R, with one matcher serving two uses. The
 * scanner splits a byte stream into report columns and other input. The late-report functions
 * share a count of answers still owed and a deadline, so that a key reader can drop them.
 */
#include "toolkit/internal/kit_cursor_report.h"

#include <charconv>

namespace {

struct Outstanding {
  int count = 0;
  ReportClock::time_point until;
};
Outstanding outstanding;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

ReportMatch match_report(std::string_view bytes) {
  constexpr std::string_view LEAD = "\x1b[";
  if (bytes.size() <= LEAD.size())
    return LEAD.starts_with(bytes) ? ReportMatch::PARTIAL : ReportMatch::NO;
  if (!bytes.starts_with(LEAD)) return ReportMatch::NO;
  int numbers = 1;
  std::size_t digits = 0;
  const std::string_view rest = bytes.substr(LEAD.size());
  for (std::size_t i = 0; i < rest.size(); ++i) {
    const char c = rest[i];
    if (is_digit(c)) {
      ++digits;
    } else if (c == ';' && numbers == 1 && digits > 0) {
      ++numbers;
      digits = 0;
    } else if (c == 'R' && numbers == 2 && digits > 0 && i + 1 == rest.size()) {
      return ReportMatch::COMPLETE;
    } else {
      return ReportMatch::NO;
    }
  }
  return ReportMatch::PARTIAL;
}

void ReportScanner::take(char byte) {
  pending_.push_back(byte);
  // What cannot start a report goes to the input a byte at a time: the
  // rest may still hold the start of one.
  while (!pending_.empty()) {
    switch (match_report(pending_)) {
      case ReportMatch::PARTIAL:
        return;
      case ReportMatch::COMPLETE: {
        const std::string_view column = std::string_view(pending_).substr(pending_.find(';') + 1);
        int value = 0;
        // The length less one leaves out the final R: ESC [ 1 ; 5 R gives 5. A number too large
        // for int leaves 0.
        std::from_chars(column.data(), column.data() + column.size() - 1, value);
        columns_.push_back(value);
        pending_.clear();
        return;
      }
      case ReportMatch::NO:
        input_.push_back(pending_.front());
        pending_.erase(0, 1);
        break;
    }
  }
}

void ReportScanner::finish() {
  // An unfinished report turns out to be plain input, kept after what came before it.
  input_ += pending_;
  pending_.clear();
}

void expect_late_reports(int count, ReportClock::time_point until) {
  // Counts add up, but the new deadline replaces the old one for them all.
  outstanding = {.count = outstanding.count + count, .until = until};
}

bool take_late_report(std::string_view sequence, ReportClock::time_point now) {
  // After the deadline the same bytes are a key again, as with xterm's Ctrl-F3.
  if (now > outstanding.until) outstanding.count = 0;
  if (outstanding.count == 0 || match_report(sequence) != ReportMatch::COMPLETE) return false;
  --outstanding.count;
  return true;
}
