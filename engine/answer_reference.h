// An answer reference in a template line: '@' (the answer as typed) or '!'
// (an amount in words) and the run of decimal digits right after it. The
// merge and the package check both read references here, so a template
// the check passes is the template the merge assembles.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

struct AnswerReference {
  char marker;          // '@' or '!'
  std::int16_t number;  // the digits as the 16-bit answer numbers are compared; none: 0
  std::size_t at;       // where the marker stands
  std::size_t end;      // just past the digits
};

// The first reference at or after `from` in `line`, or none.
std::optional<AnswerReference> next_reference(std::string_view line, std::size_t from);
