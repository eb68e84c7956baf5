// Prose cut into rows of a width, for read-backs and boxes. A document's own
// lines are not cut here: their wrap keeps the bytes saved documents hold.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// The text cut at its last blank within `width` (after `width` characters
// when a word is longer than a row), the blanks after each cut dropped, as many
// rows as it takes; a text that fits is one row, the empty text one empty row.
std::vector<std::string_view> wrap_at_blanks(std::string_view text, std::size_t width);
