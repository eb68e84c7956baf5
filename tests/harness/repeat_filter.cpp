/*
 * Holds back bytes that may still become ESC [ n b, across calls too, then drops them at the b or
 * passes them on unchanged: ESC [ 5 b vanishes, ESC [ 5 m goes through.
 */
#include "tests/harness/repeat_filter.h"

namespace harness::detail {

std::string RepeatFilter::pass(std::string_view bytes) {
  std::string out;
  for (const char c : bytes) {
    if (c == '\x1b') {  // a new sequence ends what was pending
      out += pending_;
      pending_.clear();
    }
    pending_.push_back(c);
    const bool lead = pending_ == "\x1b" || pending_ == "\x1b[";
    const bool digits = pending_.size() > 2 && c >= '0' && c <= '9';
    if (lead || digits) continue;
    if (!(pending_.size() > 2 && c == 'b')) out += pending_;
    pending_.clear();
  }
  return out;
}

}  // namespace harness::detail
