/*
 * Finds the next marker at or after a position and gathers its digits in one pass. The returned
 * end is always past the marker, so a caller resuming there moves forward.
 */
#include "engine/answer_reference.h"

std::optional<AnswerReference> next_reference(std::string_view line, std::size_t from) {
  const std::size_t at = line.find_first_of("@!", from);
  if (at == std::string_view::npos) return std::nullopt;
  // Longer runs wrap, as the answer table's numbers do.
  std::uint16_t number = 0;
  std::size_t end = at + 1;
  for (; end < line.size() && line[end] >= '0' && line[end] <= '9'; ++end)
    number = static_cast<std::uint16_t>(number * 10 + (line[end] - '0'));
  return AnswerReference{
      .marker = line[at], .number = static_cast<std::int16_t>(number), .at = at, .end = end};
}
